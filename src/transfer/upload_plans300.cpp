/*
 * Turns a memory image and a radio choice into an UploadPlan, or into a refusal text with no plan.
 * PRO-97 frames come ready made from pro97_upload_frames(), while the other choices go through
 * plan_records().
 */
#include "transfer/upload_plans300.h"

#include "image/gre300_layout.h"
#include "image/gre97_layout.h"
#include "transfer/frames.h"
#include "transfer/radio_variants.h"

namespace qurel::transfer {

PlanOrRefusal plan_upload97(const Gre97Image& image, const std::optional<ScrambleTable>& table,
                            bool turbo) {
    const Pro97Upload frames = pro97_upload_frames(image, table);
    if (!frames.ready()) return {std::nullopt, frames.refusal};
    UploadPlan plan;
    plan.baud = kPro97Baud;
    plan.start_command = kPro97StartCommand;
    plan.frames.assign(frames.frames.begin(), frames.frames.end());
    plan.frame_wait = turbo ? kFrameWait97Turbo : kFrameWait97;
    plan.settle_wait = kSettleWait97;
    plan.command_wait = kCommandWait97;
    plan.complete_message = kUploadComplete97;
    plan.frame_log = kFrameLog97;
    return {std::move(plan), QString()};
}

PlanOrRefusal plan_upload300(const Gre300Image& image300, const Gre97Image* image97, int variant,
                             bool turbo) {
    // The PRO-97 choice has to pass this lookup too, before its own branch below is reached.
    const Variant300* v = variant300(variant);
    if (!v) return {std::nullopt, QStringLiteral("Unknown radio model %1.").arg(variant)};
    if (variant == kVariantPro97) {
        if (!image97)
            return {std::nullopt, QStringLiteral("There is no PRO-97/PRO-2055 memory image to "
                                                 "send. Nothing was sent.")};
        return plan_upload97(*image97, scramble_table97(), turbo);
    }
    UploadPlan plan;
    plan.baud = kBaud4800;
    plan.start_command = v->start_command;
    // Turbo shortens just the wait between frames: over 813 records the waits add up to about 24
    // seconds instead of 81. The settle and command waits and the closing message keep
    // UploadPlan's defaults.
    plan.frame_wait = turbo ? kFrameWait300Turbo : kFrameWait;
    plan.frame_log = kFrameLog300;
    return plan_records(std::move(plan), image300, 1, kGre300Records, kGre300RecordSize,
                        &build_frame300);
}

} // namespace qurel::transfer
