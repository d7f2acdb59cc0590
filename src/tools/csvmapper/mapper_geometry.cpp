/*
 * Reads and writes the window's rectangle in the settings, and drops a stored value that is no
 * number or lies out of bounds. Each of the four values is judged alone, so a bad left edge does
 * not cost the window its stored size.
 */
#include "tools/csvmapper/mapper_geometry.h"

#include "core/lenient_number.h"
#include "core/settings/store.h"

#include <QString>

namespace qurel::tools {

namespace {

const QString kSection = QStringLiteral("csv");
constexpr int kScreenMargin = 1000; // twips
constexpr int kSmallest = 1000;     // twips

std::optional<int> stored(const char* key, const char* fallback) {
    const std::optional<double> v = convert_number(
        read_setting(QString::fromLatin1(key), QString::fromLatin1(fallback), kSection));
    if (!v) return std::nullopt;
    return to_int32(*v);
}

// Both bounds are excluded: on a screen 15360 twips wide a left edge passes from 1 to 14359.
std::optional<int> within(std::optional<int> v, int low, int high) {
    return (v && *v > low && *v < high) ? v : std::nullopt;
}

} // namespace

TwipsGeometry read_mapper_geometry(int screen_width, int screen_height) {
    // Fits an int and lies far above screen sizes, so width and height are in effect bounded only
    // from below.
    constexpr int kNoLimit = 1 << 30;
    return {within(stored("csvleft", "x"), 0, screen_width - kScreenMargin),
            within(stored("csvtop", "x"), 0, screen_height - kScreenMargin),
            within(stored("csvwidth", "11640x"), kSmallest, kNoLimit),
            within(stored("csvheight", "8100x"), kSmallest, kNoLimit)};
}

void write_mapper_geometry(int left, int top, int width, int height) {
    write_setting(QStringLiteral("csvleft"), QString::number(left), kSection);
    write_setting(QStringLiteral("csvtop"), QString::number(top), kSection);
    write_setting(QStringLiteral("csvwidth"), QString::number(width), kSection);
    write_setting(QStringLiteral("csvheight"), QString::number(height), kSection);
}

} // namespace qurel::tools
