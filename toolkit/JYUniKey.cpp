#include "kv/jytools/JYUniKey.h"

#include <cmath>
#include <cstdio>
#include <random>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "kv/jytools/JYStrTools.h"

namespace JYUniKey {

std::string FUKI;

namespace {

constexpr char kSymbols[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The first adapter with a physical address, as the kernel lists them (loopback has none).
std::string machineAdapter()
{
    const QDir net(QStringLiteral("/sys/class/net"));
    const QStringList names = net.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    bool listed = false;
    for (const QString& name : names) {
        if (name == QStringLiteral("lo"))
            continue;
        listed = true;
        QFile file(net.filePath(name + QStringLiteral("/address")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray hex = file.readAll().trimmed().replace(':', QByteArray()).toUpper();
        if (hex.size() != 12 || hex == "000000000000")
            continue;
        return hex.toStdString();
    }
    return listed ? "EEEEEEEEEEEE" : "FFFFFFFFFFFF";
}

TAdapterReader g_reader = nullptr;

std::minstd_rand& generator()
{
    static std::minstd_rand random;
    return random;
}

int draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator()); }

} // namespace

void SetAdapterReader(TAdapterReader reader) { g_reader = reader; }

std::string UniKeyInit() { return g_reader ? g_reader() : machineAdapter(); }

std::string UKI()
{
    if (FUKI.empty())
        FUKI = UniKeyInit();
    return FUKI;
}

std::string UniKey(const std::string& address)
{
    if (address.size() < 12)
        return {};
    int digits[16] = {};
    for (int i = 0; i < 12; ++i)
        digits[i] = JYStrTools::HexToInt(address[static_cast<size_t>(i)]);
    for (int i = 12; i < 16; ++i)
        digits[i] = digits[draw(12)];
    // Days since 30 December 1899 with the time as fraction.
    const QDateTime now = QDateTime::currentDateTime();
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(now.date()))
                        + static_cast<double>(now.time().msecsSinceStartOfDay()) / 86400000.0;
    char time[24];
    std::snprintf(time, sizeof time, "%016llX", static_cast<unsigned long long>(std::llround(days * 1e10)));
    std::string key(16, '0');
    for (int i = 0; i < 16; ++i) {
        digits[i] += JYStrTools::HexToInt(time[i]);
        digits[i] += draw(30);
        key[static_cast<size_t>(i)] = kSymbols[digits[i]];
    }
    return key;
}

std::string UniKey() { return UniKey(UKI()); }

std::string UniKey16To32(const std::string& text)
{
    std::string hex;
    hex.reserve(text.size() * 2);
    char pair[3];
    for (const char c : text) {
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(c));
        hex += pair;
    }
    return hex;
}

std::string UniKey32To16(const std::string& text)
{
    std::string key;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        key += static_cast<char>(JYStrTools::HexsToInt(text.substr(i, 2)) & 0xFF);
    return key;
}

} // namespace JYUniKey
