// Closing a new document before it is saved, as a new operator does: each document family's window
// asks before it gives the typed document up; "否" keeps the window with its lines, "是" closes it and
// nothing reached the server.
#include <functional>

#include <QCoreApplication>
#include <QPointer>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "FlowSteps.h"

namespace {

using namespace flows;

class DocumentCloseFlow : public Flow {
protected:
    void SetUp() override { start(); }

    // Prepares the answer to the type dialog and opens nothing itself, so it must be called before
    // the press that raises the dialog. The radio button is found by its text.
    void chooseAllocationType()
    {
        session->dialogs().onModal(QStringLiteral("ChoiseType"), [](QWidget* dlg) {
            for (QRadioButton* r : dlg->findChildren<QRadioButton*>())
                if (r->text() == s("店间调货"))
                    r->click();
            press(dlg, "确认");
        });
    }
};

TEST_F(DocumentCloseFlow, EachFamilyAsksBeforeAnUnsavedDocumentGoes)
{
    // One row per document family: how to open its window, where its header is stored, which data
    // sets hold the typed document, how it is closed and how it is filled.
    struct Family {
        const char* name;
        const char* module;
        const char* window;
        const char* className;
        const char* header; // the header table
        const char* headerSet;
        const char* linesSet;
        bool closeBox; // closed by the window's close box ("关闭" is not offered while editing)
        std::function<void(kv::Form*)> enter; // a new document with its lines
    };
    const Family families[] = {
        {"wholesale order", "WholesaleModule", "WholeSalePeihuoAppList", "TWholeSalePeihuoAppList",
         "WholeSalePeihuoAppList", "Cds_Main", "Cds_Delta", false,
         [this](kv::Form* form) {
             // A wholesale order asks for no type, so the new button can be pressed right away,
             // unlike in the two allocation families.
             press(form, "新增");
             pick(form, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("WS01"));
             clickTab(form, s("条码输入"));
             press(form, "条码输入");
             scan(form, {QStringLiteral("A2600101M"), QStringLiteral("A2600102L")});
         }},
        {"shop allocation", "AllocationModule", "Allocate", "TAllocate", "TransferManagement", "CDS_main", "CDS_Delta",
         true,
         [this](kv::Form* form) {
             // Must come before the new button, which raises the type dialog in both allocation
             // families.
             chooseAllocationType();
             press(form, "新增");
             pick(form, u"RZ13", "TCustomerSel", "CustomerID", QStringLiteral("S9982"));
             pick(form, u"RZ12", "TCustomerSel", "CustomerID", QStringLiteral("S9981"));
             // The keys are colour and size, so this enters 3 of 01/M and 2 of 02/L for the
             // product given beside them.
             enterLines(form, QStringLiteral("H99801"), Stock{{QStringLiteral("01|M"), 3}, {QStringLiteral("02|L"), 2}},
                        "AllocateInputProductDelte");
         }},
        {"allocation application", "AllocationModule", "AllocateApp", "TAllocateApp", "TransferManagementApp",
         "CDS_main", "CDS_Delta", true,
         [this](kv::Form* form) {
             chooseAllocationType();
             press(form, "新增");
             pick(form, u"RZ11", "TRouteSel", "QDDM", QStringLiteral("0101"));
             pick(form, u"RZ13", "TCustomerSel", "CustomerID", QStringLiteral("S9982"));
             pick(form, u"RZ14", "TCustomerSel", "CustomerID", QStringLiteral("S9986"));
             enterLines(form, QStringLiteral("H99801"), Stock{{QStringLiteral("01|M"), 3}},
                        "AllocateInputProductDelte");
         }},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        // Held by a QPointer because the window is expected to be destroyed at the end of the
        // round, and the pointer must then read as null.
        QPointer<kv::Form> form = window(f.module, f.window, f.className);
        ASSERT_TRUE(form);
        f.enter(form);
        kv::DataSet* header = dataSet(form, f.headerSet);
        kv::DataSet* lines = dataSet(form, f.linesSet);
        // The header has to be in edit state, otherwise closing would have nothing to ask about
        // and the test would prove nothing.
        ASSERT_TRUE(header->isEditing());
        // Kept for the comparison after the refused close. It must be above zero, since an empty
        // document could not show that lines survive.
        const int entered = lines->recordCount();
        ASSERT_GT(entered, 0);
        const QString number = shownNumber(form);
        ASSERT_FALSE(number.isEmpty());
        // The number is already shown before saving, so the query can be built now, while the
        // window still exists, and run once it is gone.
        const QString saved = QStringLiteral("select count(*) from %1 where DJBH = '%2'").arg(s(f.header), number);

        // Captures by reference, so both calls act on the window of the current round.
        const auto close = [&f, &form] {
            if (f.closeBox)
                form->close();
            else
                press(form, "关闭");
        };
        // The answer is queued first because the question is raised and answered within close().
        session->dialogs().answer(kv::mrNo, DiscardEditsQuestion);
        close();
        // Stops the test if the window is gone, as the checks after it use the form and its data
        // sets.
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(header->isEditing());
        EXPECT_EQ(lines->recordCount(), entered);
        EXPECT_EQ(shownNumber(form), number);

        session->dialogs().answer(kv::mrYes, DiscardEditsQuestion);
        close();
        // Closing may leave the deletion as a posted event. Sending it here makes the null check
        // below reliable without waiting for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(form);
        // A count of 0 in the header table shows that the number was given on screen but no
        // document was stored under it.
        EXPECT_EQ(db(saved), QStringLiteral("0"));
    }
}

} // namespace
