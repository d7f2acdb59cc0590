// IconToolbar: the two-row strip of 16 x 16 icons with separators between groups, its
// placement arithmetic (addtoolbar) and the hover frame that follows the pointer. The strip
// is laid out at every start-up and kept hidden; its icon and separator widgets are made when
// it is first shown, and its icons run no command.
#pragma once

#include "core/namespaces.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QFrame;
class QLabel;
class QTimer;

namespace qurel::mainwin {

// One placed item: an icon (image > 0) or a separator (image 0), its element index and its
// place within the strip in twips.
struct ToolbarItem {
    int element = 0;
    int row = 1;
    int image = 0;
    int left = 0;
    int top = 0;
    QString key;         // "K" followed by the image number; empty for a separator
    QString description; // the icon's tool tip
};

// The layout in placing order: row and image number (0 a separator).
struct ToolbarSlot {
    int row;
    int image;
};
const std::vector<ToolbarSlot>& toolbar_layout();
// The description of an image of the icon list ("" for an image the toolbar does not use).
QString toolbar_image_text(int image);

class IconToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIconTwips = 240;
    static constexpr int kFrameMargin = 60;
    static constexpr int kPressShift = 15;
    static constexpr int kHoverMs = 1000;

    explicit IconToolbar(QWidget* parent = nullptr);

    // Sets both rows' last Left to -150 and places every item of the layout.
    void define_toolbar();
    // Places one item in row 1 or 2: an icon of the image list, or a separator for image 0.
    void addtoolbar(int row, int image);

    const std::vector<ToolbarItem>& items() const { return items_; }
    // The highlight frame (Shape1) in twips, and whether it shows.
    QRect frame_twips() const { return frame_; }
    bool frame_shown() const { return frame_shown_; }
    QTimer* timer4() const { return timer4_; }

    // The mouse handlers of an icon, by its element index (positions are not used).
    void icon_mouse_move(int element);
    void icon_mouse_down(int element);
    void icon_click(int element);
    void timer4_tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const ToolbarItem* item(int element) const;
    // The icon (with its picture) or the separator of a placed item, shown in the strip.
    void make_item_widget(const ToolbarItem& it);
    void show_frame(const QRect& twips, bool shown);

    std::vector<ToolbarItem> items_;
    std::vector<QLabel*> icons_;
    bool widgets_made_ = false; // the items' widgets exist once the strip has been shown
    int tb_count_ = 0;
    std::array<int, 2> tb_left_{};
    std::array<int, 2> tb_after_sep_{};
    QRect frame_;
    bool frame_shown_ = false;
    QFrame* shape1_ = nullptr;
    QTimer* timer4_ = nullptr;
};

} // namespace qurel::mainwin
