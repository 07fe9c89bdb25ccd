#include "kv/rtlcore/Encoding.h"

#include <map>

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include "kv/rtlcore/Exceptions.h"

namespace kv {
namespace {

QByteArray normalisedName(QByteArrayView codePage) { return codePage.toByteArray().toUpper(); }

// Converters are cheap to reuse and costly to create (ICU), so each thread keeps one per code page.
// They are built in place and never moved: an ICU converter keeps the address of its state. An
// encoder's error flag sticks once set, so one that has met an unmappable character is replaced.
template <typename Converter>
Converter& cachedConverter(std::map<QByteArray, Converter>& cache, QByteArrayView codePage)
{
    QByteArray key = normalisedName(codePage);
    auto it = cache.find(key);
    if (it != cache.end() && it->second.hasError()) {
        cache.erase(it);
        it = cache.end();
    }
    if (it == cache.end()) {
        it = cache.try_emplace(key, key.constData(), QStringConverter::Flag::Stateless).first;
        if (!it->second.isValid()) {
            cache.erase(it);
            throw EConvertError(QStringLiteral("Unknown code page \"%1\"").arg(QString::fromLatin1(key)));
        }
    }
    return it->second;
}

QStringEncoder& cachedEncoder(QByteArrayView codePage)
{
    thread_local std::map<QByteArray, QStringEncoder> encoders;
    return cachedConverter(encoders, codePage);
}

QStringDecoder& cachedDecoder(QByteArrayView codePage)
{
    thread_local std::map<QByteArray, QStringDecoder> decoders;
    return cachedConverter(decoders, codePage);
}

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

EncodedText encodeText(QStringView text, QByteArrayView codePage)
{
    EncodedText result;
    QStringEncoder& encoder = cachedEncoder(codePage);
    // Every code page offered here holds ASCII as itself.
    if (isAscii(text)) {
        result.bytes = text.toLatin1();
        return result;
    }
    result.bytes = encoder.encode(text);
    if (!encoder.hasError())
        return result;

    // Slow path: one code point at a time, to name each character the code page lacks.
    result.bytes.clear();
    result.bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        QStringView ch = text.mid(i, len);
        QStringEncoder& enc = cachedEncoder(codePage);
        QByteArray bytes = enc.encode(ch);
        if (enc.hasError() || (len == 1 && ch[0].isSurrogate())) {
            result.bytes.append('?');
            if (!result.unmappable.contains(ch))
                result.unmappable.append(ch);
        } else {
            result.bytes.append(bytes);
        }
        i += len;
    }
    return result;
}

QString decodeText(QByteArrayView bytes, QByteArrayView codePage)
{
    QStringDecoder& decoder = cachedDecoder(codePage);
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray toGbk(QStringView text) { return encodeText(text, "GBK").bytes; }

QString fromGbk(QByteArrayView bytes) { return decodeText(bytes, "GBK"); }

bool isCodePageSupported(QByteArrayView codePage)
{
    QByteArray key = normalisedName(codePage);
    return QStringEncoder(key.constData()).isValid() && QStringDecoder(key.constData()).isValid();
}

QString describeCharacters(QStringView characters)
{
    QStringList parts;
    for (qsizetype i = 0; i < characters.size();) {
        char32_t cp = characters[i].unicode();
        qsizetype len = 1;
        if (characters[i].isHighSurrogate() && i + 1 < characters.size() && characters[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(characters[i], characters[i + 1]);
            len = 2;
        }
        parts << QStringLiteral("U+%1 '%2'")
                     .arg(QString::number(uint(cp), 16).toUpper().rightJustified(4, QLatin1Char('0')),
                          characters.mid(i, len).toString());
        i += len;
    }
    return parts.join(QLatin1String(", "));
}

} // namespace kv
