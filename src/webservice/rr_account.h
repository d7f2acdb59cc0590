// The zip-code lookup and the user's account data.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::webservice {

struct RrZipRecord {
    qint32 zipCode = 0;
    QString lat; // as sent
    QString lon;
    QString city;
    qint32 stid = 0;
    qint32 ctid = 0;
};

struct RrUserRecord {
    QString username;
    QString subExpireDate; // as sent
};

struct RrAccount {
    RrZipRecord zip;
    RrUserRecord user;
};

RrAccount& rr_account();
void reset_rr_account();

// Looks up a US zip code into rr_account().zip, which is emptied first so that a failed
// lookup shows nothing of an earlier one. True when the answer was read.
bool getZipcodeInfo(qint32 zipcode);

// Asks for the account of the user named in the credentials into rr_account().user (emptied
// first). True when the exchange succeeded.
bool getUserData();

} // namespace qurel::webservice
