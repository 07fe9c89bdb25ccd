#include "RoutePrint.h"

#include <exception>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

#include "RouteBaseUnit.h"

namespace {

using kv::FieldType;

// The header's fields the report shows, with their types.
const struct {
    const char* name;
    FieldType type;
} HeaderFields[] = {
    {"QDMC", FieldType::String},       {"DJRQ", FieldType::DateTime},      {"DM1MC", FieldType::String},
    {"DM2MC", FieldType::String},      {"DM3MC", FieldType::String},       {"ZDR", FieldType::String},
    {"ZDRQ", FieldType::DateTime},     {"Accepter", FieldType::String},    {"AccTime", FieldType::DateTime},
    {"Checker", FieldType::String},    {"CheckTime", FieldType::DateTime}, {"Sender", FieldType::String},
    {"SendTime", FieldType::DateTime}, {"Remark", FieldType::String},
};

// The line field a price lookup takes ("DJ=DFJ" in the set's LookupSources).
QString lookupSource(const kv::DataSet& print, const QString& name)
{
    for (const QString& pair : print.property("LookupSources").toStringList())
        if (pair.section(u'=', 0, 0).compare(name, Qt::CaseInsensitive) == 0)
            return pair.section(u'=', 1);
    return name;
}

} // namespace

TRoutePrint::TRoutePrint(TRouteBase& form) : m_form(form), m_report(std::make_unique<kv::report::Report>()) {}

TRoutePrint::~TRoutePrint() = default;

kv::report::Report& TRoutePrint::report() { return *m_report; }

void TRoutePrint::declarePrintFields()
{
    kv::DataSet& print = *m_form.Print;
    print.close();
    print.clearFields();
    print.addDataField(QStringLiteral("DJBH"), FieldType::String, 30);
    print.addDataField(QStringLiteral("ProductID"), FieldType::String, 20);
    print.addDataField(QStringLiteral("SpProperty1"), FieldType::String, 6);
    for (int p = 1; p <= 25; ++p)
        print.addDataField(QStringLiteral("WZ%1").arg(p), FieldType::Int32);
    print.addDataField(QStringLiteral("SL"), FieldType::Int32);
    kv::DataSet* header = m_form.CDS_main;
    for (const auto& h : HeaderFields) {
        const QString name = QString::fromLatin1(h.name);
        if (header->isActive() && !header->findField(name).isValid())
            continue; // a header without that field
        // The same on every row: for the template's header, not a column of the built-in table.
        print.addLookupField(name, h.type, 60, header, QStringLiteral("DJBH"), QStringLiteral("DJBH"), name)
            .setVisible(false);
    }
    for (const char* price : {"DJ", "ZK", "BZJ"}) {
        const QString name = QString::fromLatin1(price);
        print.addLookupField(name, FieldType::Float, 0, m_form.CDS_delta, QStringLiteral("ProductID"),
                             QStringLiteral("ProductID"), lookupSource(print, name));
    }
    print.addLookupField(QStringLiteral("ProductName"), FieldType::String, 30, m_form.SpList,
                         QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    print.addLookupField(QStringLiteral("GG1MC"), FieldType::String, 20, m_form.BarCode_Guige1,
                         QStringLiteral("SpProperty1"), QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    print.addCalcField(QStringLiteral("JE"), FieldType::Float);
    print.addCalcField(QStringLiteral("ZKJE"), FieldType::Float);
    print.setOnCalcFields([](kv::DataSet& s) {
        const double sl = s.fieldByName(u"SL").asFloat();
        const double dj = s.fieldByName(u"DJ").asFloat();
        const double zk = s.fieldByName(u"ZK").asFloat();
        s.fieldByName(u"JE").setFloat(zk != 0 ? sl * dj / zk : 0);
        s.fieldByName(u"ZKJE").setFloat(sl * dj);
    });
}

void TRoutePrint::openPrintData()
{
    const TRouteFormKind& kind = m_form.kind();
    m_report->setDataSet(m_form.Print);
    m_report->setTitle(kind.caption);
    m_report->loadTemplate(kv::programFile(QString(QStringLiteral("report/") + kind.caption + QStringLiteral(".rtm"))));
    declarePrintFields();
    const QString number =
        m_form.CDS_main->isEmpty() ? QString() : m_form.CDS_main->fieldByName(u"djbh").asString().trimmed();
    OpenPrintTable(*m_form.Print, kind.linesTable, number);
}

void TRoutePrint::countPrint()
{
    kv::DataSet& header = *m_form.CDS_main;
    if (header.isEmpty())
        return;
    const QString number = header.fieldByName(u"djbh").asString().trimmed();
    const kv::Field counter = header.fieldByName(u"spare8");
    const bool first = counter.isNull() || counter.asString().trimmed().isEmpty();
    const QString table = m_form.kind().headerTable;
    const QString sql =
        first ? QStringLiteral("UPDATE %1 SET spare8=1 where djbh=").arg(table) + quotedSql(number)
              : QStringLiteral("UPDATE %1 SET spare8=spare8+1 where djbh=").arg(table) + quotedSql(number);
    if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        kv::showError(QStringLiteral("打印出错！"));
        return;
    }
    const int printed = first ? 1 : counter.asInteger() + 1;
    header.edit();
    header.fieldByName(u"spare8").setInteger(printed);
    header.post();
    header.acceptChanges({header.bookmark()});
}

void TRoutePrint::printAndCount()
{
    // Print data that cannot be read print nothing and count nothing.
    openPrintData();
    m_report->print();
    countPrint();
}

void TRoutePrint::BtnPrintClick()
{
    m_form.DetachMainGrid();
    std::exception_ptr failure;
    bool aborted = false;
    try {
        printAndCount();
    } catch (const kv::EAbort&) {
        failure = std::current_exception();
        aborted = true;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // The list comes back whatever happened; the print's own failure is the one reported.
    try {
        m_form.AttachMainGrid();
    } catch (const std::exception&) {
        if (!failure)
            throw;
    }
    if (!failure || (!aborted && m_form.kind().delivery))
        return; // the delivery and the return end silently
    std::rethrow_exception(failure);
}

void TRoutePrint::N4Click()
{
    try {
        printAndCount();
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        if (!m_form.kind().delivery)
            throw;
    }
}

void TRoutePrint::ToolButton4Click()
{
    try {
        openPrintData();
        m_report->preview();
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        if (!m_form.kind().delivery)
            throw;
    }
}

void TRoutePrint::N3Click()
{
    if (m_form.CDS_main->isEditing()) {
        kv::messageBox(QStringLiteral("新增、修改单据时，不能进行打印设置！"), QString());
        return;
    }
    try {
        openPrintData();
        m_report->design();
    } catch (const std::exception&) {
        // the print setup keeps its failures to itself
    }
}
