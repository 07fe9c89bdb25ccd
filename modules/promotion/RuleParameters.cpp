/*
 * Blanks out the operators of a rule script and picks the parameter names from the words left; the
 * script is not parsed.
 */
#include "RuleParameters.h"

#include <QRegularExpression>

QStringList ScriptOperators() { return QStringLiteral("AND,OR,(,),+,-,*,/,>=,<=,=,>,<,=").split(QLatin1Char(',')); }

QStringList ScriptWords(const QString& script)
{
    QString text = script;
    for (const QString& op : ScriptOperators())
        text.replace(op, QStringLiteral(" "), Qt::CaseInsensitive);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

QString ExtractParameters(const QString& script)
{
    QStringList names;
    // "FAVIP_A>=10 and FAPOS_B=1" gives "FAVIP_A,FAPOS_B". The prefix test respects letter case.
    for (const QString& word : ScriptWords(script)) {
        const QString prefix = word.left(6);
        if ((prefix == QLatin1String("FAVIP_") || prefix == QLatin1String("FAPOS_")) && !names.contains(word))
            names.append(word);
    }
    return names.join(QLatin1Char(','));
}
