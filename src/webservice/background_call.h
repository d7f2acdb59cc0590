// A call of the web service that the user did not start (the import window's keep-alive): it
// goes out without any wait of the program's, so it holds none of the user's input and shows
// nothing; every exchange the user's side starts drops it first, so its answer is taken only
// where no other call has run since it went out, and its failure says nothing.
#pragma once

#include "core/namespaces.h"
#include "webservice/soap_envelope.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkAccessManager;

namespace qurel::webservice {

class XmlElement;

class BackgroundCall final : public QObject {
    Q_OBJECT
public:
    // What the call's answer gives: the result part of the method's own answer.
    using Take = std::function<void(const XmlElement* result)>;

    // Sends method_index with params (authInfo added) as a child of owner, so that the owner's
    // end ends it too. Nothing is sent (nullptr) where the client has no description of the
    // method or its address is refused. take runs once, only for an answer of the method's
    // own that came while no other exchange ran since.
    static BackgroundCall* send(QObject* owner, qint32 method_index, QList<SoapParam> params,
                                Take take);

    // Whether it is still out.
    bool out() const { return reply_ != nullptr; }

private:
    BackgroundCall(QObject* owner, Take take);
    void finished();
    void drop();
    friend void drop_background_calls();

    QNetworkAccessManager* nam_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QString output_element_;
    Take take_;
};

// Drops every background call that is out: its answer is never taken. Every exchange made in a
// wait (the user's calls and those of timers that stand for the user) calls it before it sends.
void drop_background_calls();

} // namespace qurel::webservice
