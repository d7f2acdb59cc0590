// What a user does in the channel-tool windows: retyping a box and clicking a button.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

// Selects the box's text, deletes it and types the new text key by key.
inline void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
