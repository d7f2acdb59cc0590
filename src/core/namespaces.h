// The program's namespaces, one per layer, and for each the layers whose names it uses
// without qualifying them: those it may include.
#pragma once

namespace qurel::core {}
namespace qurel::model {
using namespace qurel::core;
}
namespace qurel::grid {
using namespace qurel::model;
}
namespace qurel::document {
using namespace qurel::grid;
}
namespace qurel::image {
using namespace qurel::document;
}
namespace qurel::transfer {
using namespace qurel::image;
}
namespace qurel::webservice {
using namespace qurel::core;
}
namespace qurel::rrimport {
using namespace qurel::document;
using namespace qurel::webservice;
} // namespace qurel::rrimport
namespace qurel::rrsearch {
using namespace qurel::rrimport;
}
namespace qurel::controls {
using namespace qurel::core;
}
namespace qurel::tools {
using namespace qurel::document;
using namespace qurel::controls;
} // namespace qurel::tools
namespace qurel::mainwin {
using namespace qurel::transfer;
using namespace qurel::rrsearch;
using namespace qurel::tools;
} // namespace qurel::mainwin
