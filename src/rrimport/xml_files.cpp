/*
 * Moves an XML file between disk and memory for two menu commands. Loading decodes the chosen file
 * for the document type check, then replaces two shared values together: the raw bytes behind
 * rr_loaded_xml and the decoded text in ws().last_http_text. Saving writes the raw bytes back, so
 * decoding never alters what is saved. A cancelled dialog returns at once, and failures go through
 * report.
 */
#include "rrimport/xml_files.h"

#include "core/services.h"
#include "core/text_file.h"
#include "webservice/answer_decode.h"
#include "webservice/soap_client.h"
#include "webservice/xml_prescan.h"
#include "webservice/xml_tree.h"

#include <QDir>

namespace qurel::rrimport {

namespace {

constexpr int kErrorCannotRead = 53;
constexpr int kErrorCannotWrite = 75;
constexpr int kErrorInvalidFormat = 321;

QString in_wsdl_folder(const char* name) {
    return QDir(ws().wsdl_folder).filePath(QLatin1String(name));
}

// Joins the three parts into one line, so a read failure shows as "Load XML: 53 - " followed by
// the reason.
void report(const char* command, int number, const QString& reason) {
    prompter().ask(QLatin1String(command) + QString::number(number) + QStringLiteral(" - ") +
                       reason,
                   QString(), Prompter::Buttons::Ok, Prompter::Icon::Critical);
}

} // namespace

// Built on the first call and handed out by writable reference. It is empty until a load succeeds,
// and a save before that passes an empty array to the writer.
QByteArray& rr_loaded_xml() {
    static QByteArray text;
    return text;
}

void load_xml_file() {
    FileRequest r;
    r.title = QStringLiteral("Load XML File");
    r.default_ext = QStringLiteral("xml");
    r.init_dir = ws().wsdl_folder;
    r.filter = QStringLiteral("XML (*.xml)|*.xml|WSDL (*.wsdl)|*.wsdl|Text (*.txt)|*.txt");
    const FileChoice choice = services().files->choose_file(r);
    if (choice.path.isEmpty()) return;
    const FileRead read = read_file_bytes(choice.path);
    if (!read.ok()) {
        report("Load XML: ", kErrorCannotRead,
               read.outcome == FileRead::Outcome::TooLarge
                   ? too_large_message(choice.path, read.size)
                   : read.error);
        return;
    }
    // Held as a saved answer, in whatever encoding: like an answer, it may not declare a
    // document type.
    const QString text = decode_answer(read.bytes);
    // This check stands before both assignments, so a refused file changes neither of them.
    if (prescan_xml(text).document_type) {
        report("Load XML: ", kErrorInvalidFormat,
               QStringLiteral("%1 is not loaded: %2")
                   .arg(choice.path, QLatin1String(kDocumentTypeRefused)));
        return;
    }
    rr_loaded_xml() = read.bytes;
    ws().last_http_text = text;
}

void save_xml_file() {
    FileRequest r;
    r.save = true;
    r.title = QStringLiteral("Save XML File");
    r.default_ext = QStringLiteral("xml");
    r.init_dir = ws().wsdl_folder;
    r.file_name = in_wsdl_folder("Text.xml");
    r.filter = QStringLiteral("XML (*.xml)|*.xml|Text (*.txt)|*.txt");
    const FileChoice choice = services().files->choose_file(r);
    if (choice.path.isEmpty()) return;
    const FileWrite w = write_file_bytes(choice.path, rr_loaded_xml());
    if (!w.ok) report("Save XML: ", kErrorCannotWrite, w.error);
}

} // namespace qurel::rrimport
