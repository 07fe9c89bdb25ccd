/*
 * Shows a tickable list of product mixes with the products of the current one beside it. readMixes
 * copies the server's rows into Temp, and each move in Temp makes readDetails fetch the products
 * of the mix it lands on. Three flags keep these reads apart: m_filling silences moves while Temp
 * is rebuilt, and m_reading with m_readAgain folds moves made during a product read into one more
 * read. The ticks live in the sel field of Temp, where the caller finds them after OK.
 */
#include "OrdMixProSelU.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Rows alternate between the window colour and a pale green.
void alternateRows(kv::DataGrid* grid)
{
    QPalette colours = grid->palette();
    colours.setColor(QPalette::AlternateBase, QColor(0xF7, 0xFD, 0xC5));
    grid->setPalette(colours);
    grid->setAlternatingRowColors(true);
}

} // namespace

TOrdMixProSel::TOrdMixProSel()
{
    setObjectName(QStringLiteral("OrdMixProSel"));
    setCaption(QStringLiteral("组合产品选择"));
    Temp = new kv::DataSet(QStringLiteral("Temp"), this);
    Details = new kv::DataSet(QStringLiteral("Details"), this);
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    layout->addLayout(lists, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    lists->addWidget(DBGridEh1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("组合商品明细"), this));
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), this);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    DBGridEh2->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90);
    DBGridEh2->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 150);
    DBGridEh2->setDataSet(Details);
    right->addWidget(DBGridEh2, 1);
    lists->addLayout(right, 1);
    alternateRows(DBGridEh1);
    alternateRows(DBGridEh2);
    auto* locate = new QHBoxLayout;
    cbLocate = new QComboBox(this);
    cbLocate->setObjectName(QStringLiteral("cbLocate"));
    cbLocate->addItems({QStringLiteral("组合代码"), QStringLiteral("组合名称")});
    edtLocate = new QLineEdit(this);
    edtLocate->setObjectName(QStringLiteral("edtLocate"));
    btnLocate = kv::createButton(this, "btnLocate", QStringLiteral("定位"));
    locate->addWidget(cbLocate);
    locate->addWidget(edtLocate, 1);
    locate->addWidget(btnLocate);
    layout->addLayout(locate);
    kv::connect(btnLocate, &QPushButton::clicked, this, &TOrdMixProSel::locateClick);
    // Enter in the text box does the same as the locate button.
    kv::connect(edtLocate, &QLineEdit::returnPressed, this, &TOrdMixProSel::locateClick);
    auto* buttons = new QHBoxLayout;
    btnCurrent = kv::createButton(this, "btnCurrent", QStringLiteral("当前订货会组合商品"));
    btnOk = kv::createButton(this, "btnOk", QStringLiteral("确定"));
    btnCancel = kv::createButton(this, "btnCancel", QStringLiteral("退出"));
    buttons->addWidget(btnCurrent);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    kv::connect(btnCurrent, &QPushButton::clicked, this, [this] { readMixes(true); });
    kv::connect(btnOk, &QPushButton::clicked, this, [this] { setModalResult(kv::mrOk); });
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    // Both grids toggle the current mix, so a double click on a product ticks the mix it belongs
    // to, not the product.
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TOrdMixProSel::toggleCurrent);
    kv::connect(DBGridEh2, &kv::DataGrid::dblClick, this, &TOrdMixProSel::toggleCurrent);
    // Moves caused by filling Temp are ignored, otherwise the appended rows could each start a
    // product read; readMixes reads once when it is done.
    Temp->setAfterScroll([this](kv::DataSet&) {
        if (!m_filling)
            kv::guard([this] { readDetails(); });
    });
    resize(640, 420);
}

TOrdMixProSel::~TOrdMixProSel() = default;

// The first list covers the mixes of all fairs; btnCurrent narrows it to FairCode, which therefore
// has to be set by then.
void TOrdMixProSel::doShow()
{
    kv::centreOnMainForm(*this);
    readMixes(false);
}

// The server's answer goes into a local set first, so a failing query leaves the present list and
// its ticks untouched. A successful one rebuilds Temp from scratch, with no mix ticked.
void TOrdMixProSel::readMixes(bool currentFair)
{
    ShowWaitMessage(QStringLiteral("请稍等......!"));
    kv::DataSet found;
    try {
        // isnull turns a missing stop into 0, so a mix whose stop was never set counts as in use.
        OpenServerQuery(currentFair ? QStringLiteral("select * from OrdMixProduct where isnull(stop,0)<>1 and LBDM=%1 "
                                                     "order by mixproductID")
                                          .arg(quotedSql(FairCode))
                                    : QStringLiteral("select *  from OrdMixProduct where isnull(stop,0)<>1  order by "
                                                     "mixproductID"),
                        QString(), found);
    } catch (...) {
        // The wait message has to be reset on this way out too, before the error goes on to the
        // caller.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    // From here until the rows are in, the scroll handler stays quiet; the scope guard lifts the
    // flag if a step in between throws.
    m_filling = true;
    auto filled = qScopeGuard([this] { m_filling = false; });
    Temp->close();
    Temp->clearFields();
    Temp->addDataField(QStringLiteral("sel"), kv::FieldType::String, 1, QStringLiteral("状态"));
    Temp->addDataField(QStringLiteral("MixProductID"), kv::FieldType::String, 20, QStringLiteral("代码"));
    Temp->addDataField(QStringLiteral("MixProductName"), kv::FieldType::String, 100, QStringLiteral("名称"));
    Temp->createDataSet();
    Temp->disableControls();
    for (found.first(); !found.eof(); found.next()) {
        Temp->append();
        // sel is text, "0" or "1", and toggleCurrent and the caller compare it as such.
        Temp->fieldByName(u"sel").setString(QStringLiteral("0"));
        // Codes and names are stored trimmed, which lets locateClick match them against its
        // trimmed text.
        Temp->fieldByName(u"MixProductID").setString(found.fieldByName(u"MixProductID").asString().trimmed());
        Temp->fieldByName(u"MixProductName").setString(found.fieldByName(u"MixProductName").asString().trimmed());
        Temp->post();
    }
    // The filled rows become the unchanged state of Temp, not pending inserts.
    Temp->acceptChanges();
    Temp->first();
    Temp->enableControls();
    // The fields of Temp were cleared and made anew, so the grid's columns are built again to
    // match them.
    DBGridEh1->clearColumns();
    DBGridEh1->setDataSet(Temp);
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("sel"), QStringLiteral("状态"), 40));
    DBGridEh1->addColumn(QStringLiteral("MixProductID"), QStringLiteral("代码"), 80);
    DBGridEh1->addColumn(QStringLiteral("MixProductName"), QStringLiteral("名称"), 160);
    // Filled: a move while the products are read reads the mix it lands on.
    filled.dismiss();
    m_filling = false;
    readDetails();
}

// Reads the products of the current mix, one server call at a time. With a move from mix A to B
// and then C while A is being read, the two calls just set m_readAgain, and the loop then reads C
// once, B never.
void TOrdMixProSel::readDetails()
{
    // A move while a read waits (its answer lets events through) is read once that read is in.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    const auto read = qScopeGuard([this] { m_reading = false; });
    do {
        // Reset before the read, so that a move made during this very pass is noticed by the
        // loop's condition.
        m_readAgain = false;
        if (!Temp->isActive() || Temp->isEmpty()) {
            Details->close();
            // In a do-while loop this goes to the condition, so the loop ends here unless another
            // move was noted.
            continue;
        }
        // The outer join keeps a product that has no row in splist; its name is then null.
        OpenServerQuery(QStringLiteral("select a.ProductID,Splist.ProductName  from OrdMixProductMX a left outer join "
                                       "splist on a.ProductID=Splist.ProductID where a.MixProductID=%1")
                            .arg(quotedSql(Temp->fieldByName(u"MixProductID").asString().trimmed())),
                        QString(), *Details);
    } while (m_readAgain);
}

// The grid is read-only, so the tick is changed here in Temp itself: "1" becomes "0" and anything
// else becomes "1". Without a current row nothing happens.
void TOrdMixProSel::toggleCurrent()
{
    if (!Temp->isActive() || Temp->isEmpty())
        return;
    const bool ticked = Temp->fieldByName(u"sel").asString() == u"1";
    Temp->edit();
    Temp->fieldByName(u"sel").setString(ticked ? QStringLiteral("0") : QStringLiteral("1"));
    Temp->post();
}

void TOrdMixProSel::locateClick()
{
    const QString text = edtLocate->text().trimmed();
    if (text.isEmpty() || !Temp->isActive() || Temp->isEmpty())
        return;
    // No partial match is asked for: "a12" finds the code "A12" but not "A123". Any choice other
    // than the first compares the name.
    Temp->locate(cbLocate->currentIndex() == 0 ? QStringLiteral("MixProductID") : QStringLiteral("MixProductName"),
                 text, kv::LocateOption::CaseInsensitive);
}
