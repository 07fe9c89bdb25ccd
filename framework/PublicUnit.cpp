#include "PublicUnit.h"

#include <unistd.h>

void ReplaceAllText(const QString& Text, const QString& Pattern, const QString& Replacement, QString& Result)
{
    QString s = Text;
    if (!Pattern.isEmpty()) {
        if (Replacement.contains(Pattern, Qt::CaseInsensitive)) {
            // Rescanning would find the replacement again and never end: one pass instead.
            s.replace(Pattern, Replacement, Qt::CaseInsensitive);
        } else {
            // The loop tests with letter case and replaces the first match without it.
            while (s.contains(Pattern, Qt::CaseSensitive)) {
                const qsizetype at = s.indexOf(Pattern, 0, Qt::CaseInsensitive);
                s.replace(at, Pattern.size(), Replacement);
            }
        }
    }
    if (s.isEmpty())
        s = QStringLiteral("0");
    Result = s;
}

void ReplaceSubstring(QString& Text, const QString& Pattern, const QString& Replacement)
{
    if (Pattern.isEmpty() || !Text.contains(Pattern))
        return;
    QString out;
    out.reserve(Text.size() + (Replacement.size() - Pattern.size()) * Text.count(Pattern));
    qsizetype from = 0;
    for (qsizetype at = Text.indexOf(Pattern); at >= 0; at = Text.indexOf(Pattern, from)) {
        out.append(QStringView(Text).mid(from, at - from));
        out.append(Replacement);
        from = at + Pattern.size();
    }
    out.append(QStringView(Text).mid(from));
    Text = out;
}

QString GetLocalComputerName()
{
    char name[256] = {};
    if (gethostname(name, 255) != 0 || name[0] == '\0')
        return QStringLiteral("Unkown");
    return QString::fromLocal8Bit(name);
}
