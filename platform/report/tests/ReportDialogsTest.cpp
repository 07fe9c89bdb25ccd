// The preview window and the designer, driven through the dialog seam.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/report/Report.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/Print.h"

using namespace kv::report;
using kvtest::col;
using kvtest::text;

namespace {

// Opens the report preview and the designer on in-memory data sets and works their buttons and
// edits from handlers that the dialog script runs while the window is open. A handler has to be
// registered before preview() or design() is called, and it ends by clicking a closing button so
// that the call returns. What it reads from the widgets goes into locals of the test, which are
// checked afterwards together with the saved .rtm file and the report's own template.
class ReportDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<QVariantList> rows;
        // 60 records are more than one page holds, which the page count in the preview test relies
        // on.
        for (int i = 0; i < 60; ++i)
            rows.push_back({QStringLiteral("QS0001"), QStringLiteral("P%1").arg(i), i});
        lines.open(kvtest::makeRows({text("DJBH"), text("ProductID"), col("SL", kv::FieldType::Int32)}, rows));
        head.open(
            kvtest::makeRows({text("DJBH"), text("DM1MC")}, {{QStringLiteral("QS0001"), QStringLiteral("终端")}}));
    }

    static QStringList items(QWidget* dialog)
    {
        QStringList out;
        auto* list = kv::widgetByName<QListWidget>(dialog, u"lbElements");
        for (int i = 0; list && i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    QTemporaryDir dir;
    kv::DataSet lines;
    kv::DataSet head;
    kv::DialogScript script;
};

} // namespace

TEST_F(ReportDialogs, ThePreviewShowsThePagesModallyAndMovesNothing)
{
    // A position other than the first record, so that reading through the lines for the preview
    // would show as a moved cursor if it were not put back.
    lines.setRecNo(5);
    Report report(&lines, QStringLiteral("渠道配货单"));
    QString pages;
    script.onModal(QStringLiteral("ReportPreview"), [&](QWidget* dialog) {
        pages = kv::widgetByName<QLabel>(dialog, u"lblPages")->text();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("渠道配货单"));
        kv::clickButton(dialog, u"btnClose");
    });
    report.preview();
    EXPECT_EQ(pages, QStringLiteral("共 2 页"));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].kind, kv::DialogKind::PrintPreview);
    EXPECT_EQ(lines.recNo(), 5);
}

TEST_F(ReportDialogs, TheDesignerAddsMovesAndRemovesFieldsAndSavesTheTemplate)
{
    Report report(&lines, QStringLiteral("装箱单"));
    report.addDataSet(QStringLiteral("Head"), &head);
    // The report folder does not exist yet; saving makes it, and the path given to the failed load
    // is where btnSave writes.
    const QString path = dir.filePath(QStringLiteral("report/装箱单.rtm"));
    EXPECT_FALSE(report.loadTemplate(path)); // no file yet: the designer starts from the built-in layout
    QStringList detail;
    QStringList summary;
    script.onModal(QStringLiteral("ReportDesigner"), [&](QWidget* dialog) {
        detail = items(dialog); // the built-in detail band
        kv::setEditText(dialog, u"cbBand", QStringLiteral("汇总"));
        EXPECT_EQ(items(dialog), QStringList());
        kv::setEditText(dialog, u"edText", QStringLiteral("合计"));
        kv::clickButton(dialog, u"btnAddLabel");
        kv::setEditText(dialog, u"cbFields", QStringLiteral("SL"));
        kv::clickButton(dialog, u"btnAddSum");
        kv::setEditText(dialog, u"cbFields", QStringLiteral("Head.DM1MC"));
        // Elements are appended, so the rows are now 0 the label, 1 the sum of SL, 2 the field
        // Head.DM1MC.
        kv::clickButton(dialog, u"btnAddField");
        // The sum moves to 100 mm, the field goes again.
        kv::widgetByName<QListWidget>(dialog, u"lbElements")->setCurrentRow(1);
        // spX acts on the selected row, so the selection has to come first.
        kv::setEditText(dialog, u"spX", QStringLiteral("100"));
        kv::widgetByName<QListWidget>(dialog, u"lbElements")->setCurrentRow(2);
        kv::clickButton(dialog, u"btnRemove");
        kv::setEditText(dialog, u"spBandHeight", QStringLiteral("9"));
        summary = items(dialog);
        kv::clickButton(dialog, u"btnSave");
    });
    EXPECT_TRUE(report.design());
    EXPECT_EQ(detail,
              (QStringList{QStringLiteral("字段 DJBH"), QStringLiteral("字段 ProductID"), QStringLiteral("字段 SL")}));
    // The first word is the element's kind, 文字 for a Label and 合计 for a Sum; the label's own text
    // is 合计 as well.
    EXPECT_EQ(summary, (QStringList{QStringLiteral("文字 合计"), QStringLiteral("合计 SL")}));

    ReportTemplate saved;
    ASSERT_TRUE(ReportTemplate::load(path, &saved));
    EXPECT_EQ(saved, report.effectiveTemplate());
    const ReportBand* band = saved.band(BandKind::Summary);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->height, 9);
    ASSERT_EQ(band->elements.size(), 2);
    EXPECT_EQ(band->elements[1].kind, ElementKind::Sum);
    EXPECT_EQ(band->elements[1].rect.x(), 100);
    EXPECT_EQ(saved.band(BandKind::Detail)->elements.size(), 3);

    // Cancelling writes nothing and keeps the report's template.
    script.onModal(QStringLiteral("ReportDesigner"), [&](QWidget* dialog) {
        // A newly opened designer shows the detail band, so the summary is chosen again before its
        // first row is removed.
        kv::setEditText(dialog, u"cbBand", QStringLiteral("汇总"));
        kv::widgetByName<QListWidget>(dialog, u"lbElements")->setCurrentRow(0);
        kv::clickButton(dialog, u"btnRemove");
        kv::clickButton(dialog, u"btnCancel");
    });
    EXPECT_FALSE(report.design());
    ReportTemplate again;
    ASSERT_TRUE(ReportTemplate::load(path, &again));
    EXPECT_EQ(again, saved);
    EXPECT_EQ(report.effectiveTemplate(), saved);
}

TEST_F(ReportDialogs, ADesignerThatCannotSaveSaysSoAndStaysOpen)
{
    Report report(&lines, QStringLiteral("装箱单"));
    // The load fails but still sets the path that btnSave will use; a.rtm is then created as a
    // plain file, so no folder of that name can be made for b.rtm.
    report.loadTemplate(dir.filePath(QStringLiteral("a.rtm/b.rtm")));
    QFile blocker(dir.filePath(QStringLiteral("a.rtm")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Queued ahead, since the message appears while the click on btnSave is being handled.
    script.answer(kv::mrOk, QStringLiteral("无法保存报表模板"));
    script.onModal(QStringLiteral("ReportDesigner"), [&](QWidget* dialog) {
        kv::clickButton(dialog, u"btnSave");
        EXPECT_TRUE(dialog->isVisible());
        kv::clickButton(dialog, u"btnCancel");
    });
    EXPECT_FALSE(report.design());
    // A failed save does not turn the designer's layout into the report's template.
    EXPECT_FALSE(report.hasTemplate());
}
