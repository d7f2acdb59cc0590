// What the PSR-300 family's uploads send: the PSR-300 frames at 4800 baud by the window's radio
// choice, and the scrambled PRO-97/PRO-2055 frames at 19200 baud.
#pragma once

#include "core/namespaces.h"
#include "image/pro97_scramble.h"
#include "transfer/upload_session.h"

namespace qurel::image {
class Gre300Image;
class Gre97Image;
} // namespace qurel::image

namespace qurel::transfer {

// The radio choice of the PSR-300 family that is a PRO-97/PRO-2055.
inline constexpr int kVariantPro97 = 2;

inline const QString kUploadComplete97 =
    QStringLiteral("Upload is complete, please remove cable from scanner to reboot scanner.");

// The waits of the two uploads with "Turboload" ticked and without, in seconds.
inline constexpr double kFrameWait300Turbo = 0.03;
inline constexpr double kFrameWait97Turbo = 0.05;
inline constexpr double kFrameWait97 = 0.2;
inline constexpr double kSettleWait97 = 1.0;
inline constexpr double kCommandWait97 = 0.5;

// The PRO-97 upload: the start command, then records 1 to 795 scrambled with the table.
// Without a table nothing is planned and the refusal says so.
PlanOrRefusal plan_upload97(const Gre97Image& image, const std::optional<ScrambleTable>& table,
                            bool turbo);

// The upload of the PSR-300 family for a radio choice (0 to 4): the variant's start command
// and the 813 records of the PSR-300 image; the PRO-97/PRO-2055 choice is the PRO-97 upload
// of image97 with the table given in the settings (refused while there is no such image).
PlanOrRefusal plan_upload300(const Gre300Image& image300, const Gre97Image* image97, int variant,
                             bool turbo);

} // namespace qurel::transfer
