// The trunk-tree builders of the model families, installed behind the Import command: each
// family's system, site and conventional builders writing into that family's main window
// through its ImportHost, and into the document's family tables.
#pragma once

#include "core/namespaces.h"
#include "rrimport/site_builder_245.h"
#include "rrimport/trunk_rows.h"
#include "rrimport/trunk_tree_builders.h"

#include <QString>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class ImportHost;

class HostTrunkBuilders final : public TrunkTreeBuilders {
public:
    // Group and grid files go to `temp_folder`, the program's work folder.
    HostTrunkBuilders(ImportHost& host, Document& doc, Prompter& prompter, QString temp_folder);

    // What the builders leave for the import window (new system, group slots, tag filters).
    TrunkImportState& state() { return state_; }

    int object_count() override;
    int count_cc_500(const ImportInput& in) override;
    void create_data500(const ImportInput& in, bool reband) override;
    void create_site500(const ImportInput& in, const QString& site) override;
    void count_objects() override;
    void create_data330(const ImportInput& in, int s) override;
    void create_site330s(const ImportInput& in, int s) override;
    void create_site330(const ImportInput& in, int s, const QString& site_name) override;
    void create_data_tree(qint16 model, const ImportInput& in) override;
    void create_site_tree(qint16 model, const ImportInput& in, int row, const QString& site_name,
                          bool reband, bool splinter) override;
    void create_browser_tree() override;
    void maak_detemp_tree(qint16 model, const ImportInput& in, const GroupTable& groups) override;

    // 245 family: where a site without a position of its own finds its county's.
    void set_county_lookup(CountyLookup lookup) { county_lookup_ = std::move(lookup); }

private:
    // One family each, defined in host_builders_<family>.cpp.
    void data245(const ImportInput& in);
    void site245(const ImportInput& in, int row, const QString& site_name, bool reband,
                 bool splinter);
    void conv245(const ImportInput& in, const GroupTable& groups);
    void data396(const ImportInput& in);
    void site396(const ImportInput& in, int row, const QString& site_name, bool reband,
                 bool splinter);
    void conv396(const ImportInput& in, const GroupTable& groups);
    void conv330(qint16 model, const ImportInput& in, const GroupTable& groups);
    void conv500(const ImportInput& in, const GroupTable& groups);

    ImportHost& host_;
    Document& doc_;
    Prompter& prompter_;
    QString temp_folder_;
    TrunkImportState state_;

    // 245 family.
    CountyLookup county_lookup_ = service_county_position;
    // The 230/330/996 family: the site-list row after the last site handed to the 996 site
    // builder in this import.
    int next_site330_ = 0;
};

} // namespace qurel::rrimport
