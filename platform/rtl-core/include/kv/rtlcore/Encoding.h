#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kv {

// The one place that turns texts into code-page bytes and back. The system's ANSI code page is GBK
// (code page 936); GB2312 and Big5 are offered by name too. Names are those of QStringEncoder (ICU).

// The bytes of a text in a code page, and the characters that code page cannot hold.
struct EncodedText {
    QByteArray bytes;   // each character the code page lacks is written as '?', as the ANSI conversion does
    QString unmappable; // every such character once, in order of first appearance (surrogate pairs kept whole)

    bool ok() const { return unmappable.isEmpty(); }
};

// Raises EConvertError for a code page this Qt does not know.
EncodedText encodeText(QStringView text, QByteArrayView codePage = "GBK");
// Bytes that are not valid in the code page become U+FFFD (or the code page's own private-use
// character). Raises EConvertError for a code page this Qt does not know.
QString decodeText(QByteArrayView bytes, QByteArrayView codePage = "GBK");

// GBK shorthands; toGbk replaces what GBK lacks by '?' without raising.
QByteArray toGbk(QStringView text);
QString fromGbk(QByteArrayView bytes);

bool isCodePageSupported(QByteArrayView codePage);

// "U+D55C '한'" for each character of a text, joined by ", ": for messages that name what failed.
QString describeCharacters(QStringView characters);

} // namespace kv
