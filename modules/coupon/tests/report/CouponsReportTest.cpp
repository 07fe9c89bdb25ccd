#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>

#include "kv/data/DataSet.h"
#include "kv/report/Report.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

struct Document {
    const char* cls;
    const char* key;
    const char* number;
    const char* report;       // report/<report>.rtm, shipped
    const char* printView;    // the print data's statement up to the number
    QStringList designed;     // the first elements of the template's detail band in the designer
    bool onlyWithTemplate;    // without the template neither preview nor designer shows
    const char* emptyList;    // the preview's message on an empty list (nullptr: none said)
    bool refusedWhileEditing; // "打印设置" refused while a document is new or edited
};

const Document kDocuments[] = {
    {"TCouponsCreateFrm",
     "CreateDH",
     "COC00001",
     "提货券制券单",
     "select * from vw_CouponsCreatePnt where CreateDH=",
     {s("字段 CreateNo"), s("字段 CouponsID")},
     false,
     "无数据,无法预览！",
     false},
    {"TCouponsPrintListFrm",
     "DJBH",
     "CPF00002",
     "礼券打印单",
     "select * from VIW_CouponsPrintPnt where DJBH=",
     {s("文字 礼券打印单"), s("文字 单据编号:")},
     true,
     "无可预览数据！",
     false},
    {"TCouponsScrapListFrm",
     "DJBH",
     "CSK00001",
     "提货券报废单",
     "Select * from VW_CouponsScrapPnt where djbh=",
     {s("字段 MXBH"), s("字段 CouponsID")},
     false,
     nullptr,
     true},
};

class CouponsReport : public ::testing::Test {
protected:
    void open(const Document& doc)
    {
        kvtest::ClientSessionOptions options = adminSession();
        options.operatorCode = QStringLiteral("C001");
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        session->loadModule(QStringLiteral("CouponModule"));
        form = session->openForm(s(doc.cls));
        ASSERT_TRUE(dataSet(form, "CDS_main")->locate(s(doc.key), s(doc.number)));
        QCoreApplication::processEvents();
    }

    static QString templateFile(const Document& doc) { return QStringLiteral("report/%1.rtm").arg(s(doc.report)); }

    // The shipped template copied into the program folder.
    static void ship(const Document& doc)
    {
        QDir().mkpath(kv::programFile(u"report"));
        ASSERT_TRUE(QFile::copy(QDir(kvtest::TestServer::binFolder()).filePath(templateFile(doc)),
                                kv::programFile(templateFile(doc))));
    }

    // "预览" with the preview closed when one is expected; answers whether it showed.
    bool preview(bool expected)
    {
        bool shown = false;
        if (expected)
            session->dialogs().onModal(QStringLiteral("ReportPreview"), [&shown](QWidget* window) {
                shown = true;
                kv::clickButton(window, u"btnClose");
            });
        clickCaption(form, s("预览"));
        return shown;
    }

    // "打印设置" with the designer cancelled; answers the elements of the band it showed first.
    std::optional<QStringList> design(bool expected)
    {
        std::optional<QStringList> elements;
        if (expected)
            session->dialogs().onModal(QStringLiteral("ReportDesigner"), [&elements](QWidget* designer) {
                QStringList items;
                auto* list = designer->findChild<QListWidget*>(QStringLiteral("lbElements"));
                for (int i = 0; list && i < list->count(); ++i)
                    items << list->item(i)->text();
                elements = items;
                kv::clickButton(designer, u"btnCancel");
            });
        chooseMenuItem(form, s("单据导出"), s("打印设置"));
        return elements;
    }

    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

// Preview reads the document's print data and shows it through the shipped template without printing
// or marking anything; "打印设置" opens the designer on that template. Without the template the print
// document shows neither, the others their built-in layout.
TEST_F(CouponsReport, PreviewAndDesignerUseTheShippedTemplate)
{
    for (const Document& doc : kDocuments) {
        SCOPED_TRACE(doc.cls);
        open(doc);
        ASSERT_FALSE(QFile::exists(kv::programFile(templateFile(doc))));
        const qsizetype boxes = session->dialogs().shown().size();
        EXPECT_EQ(preview(!doc.onlyWithTemplate), !doc.onlyWithTemplate);
        EXPECT_EQ(design(!doc.onlyWithTemplate).has_value(), !doc.onlyWithTemplate);
        if (doc.onlyWithTemplate) {
            EXPECT_EQ(session->dialogs().shown().size(), boxes);
        }

        ship(doc);
        const int printed = kv::report::printCount();
        const qsizetype calls = kvtest::loggedCalls(session->server()).size();
        EXPECT_TRUE(preview(true));
        EXPECT_EQ(kv::report::printCount(), printed);
        EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"), s(doc.printView)),
                  s(doc.printView) + QStringLiteral("'%1'").arg(s(doc.number)));
        for (const kvtest::LoggedCall& call : kvtest::loggedCalls(session->server()).mid(calls))
            EXPECT_NE(call.method, QStringLiteral("UpDateTableSTR"));
        EXPECT_EQ(design(true).value_or(QStringList{}).mid(0, 2), doc.designed);
        EXPECT_EQ(kv::report::printCount(), printed);
        QFile::remove(kv::programFile(templateFile(doc)));
        session.reset();
    }
}

// "打印设置" on a document being made or edited is refused where the document says so.
TEST_F(CouponsReport, DesignerRefusedWhileEditing)
{
    for (const Document& doc : kDocuments) {
        if (!doc.refusedWhileEditing)
            continue;
        SCOPED_TRACE(doc.cls);
        open(doc);
        for (const char* caption : {"新增", "修改"}) {
            SCOPED_TRACE(caption);
            clickCaption(form, s(caption));
            ASSERT_TRUE(dataSet(form, "CDS_main")->isEditing());
            session->dialogs().answer(kv::mrOk, s("新增、修改单据时，不能进行打印设置！"));
            EXPECT_FALSE(design(false).has_value());
            EXPECT_EQ(session->dialogs().lastText(), s("新增、修改单据时，不能进行打印设置！"));
            session->dialogs().answer(kv::mrYes, s("未保存信息都将被取消"));
            clickCaption(form, s("取消"));
            ASSERT_TRUE(dataSet(form, "CDS_main")->locate(s(doc.key), s(doc.number)));
            QCoreApplication::processEvents();
        }
        session.reset();
    }
}

// "预览" on an empty document list says so and reads no print data.
TEST_F(CouponsReport, PreviewOfAnEmptyListSaysSo)
{
    for (const Document& doc : kDocuments) {
        if (!doc.emptyList)
            continue;
        SCOPED_TRACE(doc.cls);
        open(doc);
        clickCaption(form, s("检索"));
        typeKeys(form, u"RzEdit1", QStringLiteral("NONE"));
        clickCaption(form, s("查找"));
        ASSERT_TRUE(dataSet(form, "CDS_main")->isEmpty());
        const qsizetype reads = kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size();
        session->dialogs().answer(kv::mrOk, s(doc.emptyList));
        clickCaption(form, s("预览"));
        EXPECT_EQ(session->dialogs().lastText(), s(doc.emptyList));
        EXPECT_EQ(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size(), reads);
        session.reset();
    }
}

} // namespace
