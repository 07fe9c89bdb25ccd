// demotemplate: writes the agent statement's template, a sheet file of BIFF records, to the path given
// (the program folder's PrintTemplate/经销商对账单模板.xls): the title in row 1, the customer's line in
// row 2 (the statement fills it), the headings of the document rows in row 4; the rows go from row 5.
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "kv/excel/BiffWriter.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: demotemplate <template.xls>\n");
        return 2;
    }
    const QString path = args.at(1);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "demotemplate: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    try {
        kv::excel::BiffWriter writer(file);
        writer.writeBof();
        writer.writeLabelAt(0, 0, QStringLiteral("经销商对账单"));
        writer.writeLabelAt(1, 0, QStringLiteral("客户名称："));
        const QStringList headings = {QStringLiteral("单据编号"), QStringLiteral("日期"), QStringLiteral("出货数量"),
                                      QStringLiteral("销售金额"), QStringLiteral("折数"), QStringLiteral("应收金额")};
        for (int column = 0; column < headings.size(); ++column)
            writer.writeLabelAt(3, column, headings.at(column));
        writer.writeEof();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demotemplate: %s\n", e.what());
        return 1;
    }
    return 0;
}
