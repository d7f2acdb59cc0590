// A client connected to a fresh stand-in service: fake message boxes, settings in a temporary
// folder, the description folder there too, and credentials the stand-in accepts.
#pragma once

#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "support/program_reset.h"
#include "soap_standin.h"
#include "support/fakes.h"
#include "webservice/exchange_gate.h"
#include "webservice/soap_client.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qurel::core;
using namespace qurel::webservice;

inline constexpr char kTestUser[] = "scanner_fan";
inline constexpr char kTestPassword[] = "s3cret-Pw";

// Records the emptying of the login boxes.
struct FakeLoginBoxes final : LoginBoxes {
    int cleared = 0;
    void clear_credentials() override { ++cleared; }
};

struct ClientFixture {
    QTemporaryDir dir;
    FakeServices fakes;
    SoapStandIn standin;
    FakeLoginBoxes boxes;

    ClientFixture() {
        reset_state();
        reset_webservice();
        set_settings_file(dir.filePath(QStringLiteral("settings.ini")));
        standin.set_credentials(QLatin1String(kTestUser), QLatin1String(kTestPassword));
        if (!standin.start()) qFatal("stand-in cannot listen");
        WebService& c = ws();
        c.soap_endpoint = standin.endpoint();
        c.soap_location = 1;
        c.wsdl_folder = dir.path();
        c.rr_user = QLatin1String(kTestUser);
        c.rr_password = QLatin1String(kTestPassword);
        c.login_boxes = &boxes;
    }
    ~ClientFixture() {
        reset_webservice();
        set_settings_file(QString());
    }

    // INITSOAP against the stand-in; the log then starts empty.
    bool connect() {
        const bool ok = INITSOAP();
        standin.clear_log();
        fakes.prompter->shown.clear();
        return ok;
    }
};

// A client fixture whose test makes its calls directly, as one handler of a window makes them:
// all in one chain of its own (an exchange outside every chain is refused). Not for tests
// that open windows, whose closes would wait for this chain.
struct CallingFixture : ClientFixture {
    QObject caller;
    ExchangeChain chain{&caller};
};
