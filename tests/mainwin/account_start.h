// The main window started as the program starts it, with an account for the stand-in web
// service on 127.0.0.1: the user name stored, the password in a keychain in memory, and the
// service's answer to the log-in. The web client and the keychain are reset at its end.
#pragma once

#include "client_fixture.h"
#include "core/settings/writes.h"
#include "memory_store.h"
#include "webservice/credentials.h"
#include "webservice/rr_settings.h"
#include "window_fixture.h"

struct AccountStart {
    WindowStart start;
    SoapStandIn standin;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    AccountStart(int get_timeout_ms, int post_timeout_ms) {
        using namespace qurel::webservice;
        reset_webservice();
        standin.set_credentials(QLatin1String(kTestUser), QLatin1String(kTestPassword));
        if (!standin.start()) qFatal("stand-in cannot listen");
        ws().soap_endpoint = standin.endpoint();
        ws().get_timeout_ms = get_timeout_ms;
        ws().post_timeout_ms = post_timeout_ms;
        set_credential_store(store);
        settings_change([&] { save_rr_setting(QStringLiteral("user"), QLatin1String(kTestUser)); });
        store->saved[QLatin1String(kTestUser)] = QLatin1String(kTestPassword);
        standin.set_default(QStringLiteral("getUserData"),
                            StandInReply::answer("<username>scanner_fan</username>"
                                                 "<subExpireDate>12-31-2030</subExpireDate>"));
    }
    ~AccountStart() {
        qurel::webservice::set_credential_store(nullptr);
        qurel::webservice::reset_webservice();
    }
    AccountStart(const AccountStart&) = delete;
    AccountStart& operator=(const AccountStart&) = delete;
};
