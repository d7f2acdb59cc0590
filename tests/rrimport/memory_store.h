// A keychain in memory for the import window's tests.
#pragma once

#include "webservice/credentials.h"

#include <QMap>

using namespace qurel::webservice;

// Keeps credentials in a map for the object's lifetime: writing replaces an earlier value, reading
// an absent key gives NotFound and leaves the output argument alone, and removing an absent key
// still gives Ok.
struct MemoryStore final : CredentialStore {
    QMap<QString, QString> saved;
    Status read(const QString& u, QString& p) override {
        if (!saved.contains(u)) return Status::NotFound;
        p = saved[u];
        return Status::Ok;
    }
    Status write(const QString& u, const QString& p) override {
        saved[u] = p;
        return Status::Ok;
    }
    Status remove(const QString& u) override {
        saved.remove(u);
        return Status::Ok;
    }
};
