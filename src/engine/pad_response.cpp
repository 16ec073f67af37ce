#include "engine/pad_response.h"

#include "engine/note_slots.h"

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

// A response is stored as the number 1CCCFF: a 1 that marks it, CCC = the curve + 100 and
// FF = how many dB the floor lies below full level. Six digits, so no other number is one.
constexpr int kVelocityMark = 100000;

// The whole number a text is exactly (digits only), or -1.
int digits(const QString& text) {
    if (text.isEmpty() || text.size() > 6) return -1;
    int number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

}  // namespace

float velocityLevel(const VelocityResponse& response, int velocity) noexcept {
    if (!response.on) return 1.0f;
    const float floor = std::pow(10.0f, static_cast<float>(response.floorDb) / 20.0f);
    const float x = static_cast<float>(std::clamp(velocity, 1, 127) - 1) / 126.0f;
    // The exponent doubles every 50 steps: x^2 at +50 (hard), x^0.5 at -50 (soft).
    const float exponent = std::exp2(static_cast<float>(response.curve) / 50.0f);
    return floor + (1.0f - floor) * std::pow(x, exponent);
}

VelocityResponse velocityOf(const NoteSlot& slot) {
    const int number = digits(slot.Reserved2);
    if (number < kVelocityMark) return {};
    const int curve = (number - kVelocityMark) / 100 - VelocityResponse::kCurveLimit;
    const int floorDb = -((number - kVelocityMark) % 100);
    if (curve > VelocityResponse::kCurveLimit || floorDb < VelocityResponse::kLowestFloor)
        return {};
    return {true, curve, floorDb};
}

int chokeGroupOf(const NoteSlot& slot) {
    const QString& text = slot.Reserved3;
    if (text.size() != 1 || text[0] < u'1' || text[0] > QChar(u'0' + kChokeGroups)) return 0;
    return text[0].unicode() - u'0';
}

QString velocityText(const VelocityResponse& response) {
    if (!response.on) return QStringLiteral("0");
    const int curve =
        std::clamp(response.curve, -VelocityResponse::kCurveLimit, VelocityResponse::kCurveLimit);
    const int floorDb = std::clamp(response.floorDb, VelocityResponse::kLowestFloor, 0);
    return QString::number(kVelocityMark + (curve + VelocityResponse::kCurveLimit) * 100 - floorDb);
}

QString chokeGroupText(int group) {
    return QString::number(group >= 1 && group <= kChokeGroups ? group : 0);
}

}  // namespace oq
