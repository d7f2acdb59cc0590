// The builders of the tree-based model families (model codes 0, 230, 245, 330, 396, 996) as
// the Import command calls them. They come with those families' main window; until one is
// installed the command says the import is not available yet.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"
#include "rrimport/selection_sync.h"

#include <QString>

namespace qurel::rrimport {

class TrunkTreeBuilders {
public:
    virtual ~TrunkTreeBuilders() = default;
    // Objects in the main window's tree-object store.
    virtual int object_count() = 0;
    // Control-channel frequencies among the ticked site frequencies.
    virtual int count_cc_500(const ImportInput& in) = 0;
    virtual void create_data500(const ImportInput& in, bool reband) = 0;
    virtual void create_site500(const ImportInput& in, const QString& site) = 0;
    virtual void count_objects() = 0;
    virtual void create_data330(const ImportInput& in, int s) = 0;
    virtual void create_site330s(const ImportInput& in, int s) = 0;
    virtual void create_site330(const ImportInput& in, int s, const QString& site_name) = 0;
    // The system of model 245 or 396, and one site of it (row 1-based).
    virtual void create_data_tree(qint16 model, const ImportInput& in) = 0;
    virtual void create_site_tree(qint16 model, const ImportInput& in, int row,
                                  const QString& site_name, bool reband, bool splinter) = 0;
    virtual void create_browser_tree() = 0;
    // The conventional builder of the family of the model.
    virtual void maak_detemp_tree(qint16 model, const ImportInput& in,
                                  const GroupTable& groups) = 0;
};

// The installed builders, or nullptr.
TrunkTreeBuilders* trunk_tree_builders();
void set_trunk_tree_builders(TrunkTreeBuilders* builders);

} // namespace qurel::rrimport
