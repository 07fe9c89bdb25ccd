// datadat: writes a Data.dat account-set file from its arguments (installers and tests).
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "kv/data/DataDat.h"
#include "kv/rtlcore/Exceptions.h"

namespace {

const char Usage[] = "usage: datadat OUT.dat [options] [--next [options]] ...\n"
                     "Writes the account sets to OUT.dat, one per group of options; --next starts another.\n"
                     "  --server ADDRESS    servername, the application server's address\n"
                     "  --port N            port of the application server\n"
                     "  --name NAME         zt_name, the account set's name\n"
                     "  --state STATE       zt_state (\"选定\" marks the selected account set)\n"
                     "  --selected          same as --state 选定\n"
                     "  --field NAME=VALUE  any other of the twenty fields by name (Password is never stored)\n";

// Prints the reason ahead of the usage text and hands back exit code 2, so main can report and
// leave in one statement.
int usageError(const QString& what)
{
    std::fprintf(stderr, "datadat: %s\n%s", what.toLocal8Bit().constData(), Usage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Looked for among all arguments before anything else is parsed, so even '--name -h' prints
    // the help and writes nothing.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (args.isEmpty() || args.front().startsWith(QLatin1String("--")))
        return usageError(QStringLiteral("the output file comes first"));
    const QString out = args.front();
    // One set exists from the start and options fill the last one, so '--name A --next --name B'
    // gives two sets, and an output file alone still gives one.
    std::vector<kv::AccountSet> sets(1);
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& opt = args[i];
        if (opt == QLatin1String("--next")) {
            sets.emplace_back();
            continue;
        }
        if (opt == QLatin1String("--selected")) {
            sets.back().ztState = QStringLiteral("选定");
            continue;
        }
        // Every option from here on takes a value, which is used as it stands: '--name --next'
        // names the set '--next'. An unknown option in last place is therefore reported as lacking
        // a value.
        if (i + 1 >= args.size())
            return usageError(QStringLiteral("%1 needs a value").arg(opt));
        const QString value = args[++i];
        QString field;
        QString fieldValue = value;
        if (opt == QLatin1String("--server"))
            field = QStringLiteral("servername");
        else if (opt == QLatin1String("--port"))
            field = QStringLiteral("port");
        else if (opt == QLatin1String("--name"))
            field = QStringLiteral("zt_name");
        else if (opt == QLatin1String("--state"))
            field = QStringLiteral("zt_state");
        else if (opt == QLatin1String("--field")) {
            // Splits at the first '=', so 'zt_name=a=b' sets zt_name to 'a=b'. A missing '=' or an
            // empty name is refused, an empty value is passed on.
            const qsizetype eq = value.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return usageError(QStringLiteral("--field wants NAME=VALUE, not '%1'").arg(value));
            field = value.left(eq);
            fieldValue = value.mid(eq + 1);
        } else {
            return usageError(QStringLiteral("unknown option %1").arg(opt));
        }
        if (field.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0)
            return usageError(QStringLiteral("the Password field is never stored"));
        // Bad ports such as 70000 stop here, before the file is touched.
        if (!kv::setAccountSetField(sets.back(), field, fieldValue))
            return usageError(QStringLiteral("bad field or value: %1=%2").arg(field, fieldValue));
    }
    // Text lengths are checked only now, on saving; a kv::Exception becomes one line on stderr and
    // exit code 1.
    try {
        kv::saveDataDat(out, sets);
    } catch (const kv::Exception& e) {
        std::fprintf(stderr, "datadat: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
