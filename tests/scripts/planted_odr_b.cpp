// The other translation unit of the planted fault (see planted_odr_a.cpp): the same type, a
// field more.
namespace qurel::planted {
struct Reading {
    int channel;
    double frequency;
};
int channel_of(const Reading& r);
} // namespace qurel::planted

int main() {
    const qurel::planted::Reading r{1, 151.0};
    return qurel::planted::channel_of(r) - 1;
}
