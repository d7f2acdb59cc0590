// One of two translation units that define the same type with different layouts: the
// one-definition check must fail on it. A library of its own, linked only by that check.
namespace qurel::planted {
struct Reading {
    int channel;
};
int channel_of(const Reading& r) { return r.channel; }
} // namespace qurel::planted
