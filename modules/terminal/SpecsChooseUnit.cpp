/*
 * Lets the user pick one colour or size of a product and hands back its code and name. ChooseSpec
 * and ShowSpecs first put the product into SpecsProductCode and the kind into SpecKind, because
 * doShow reads both to load the list. LoadSpecs then queries the product's codes, and a lookup on
 * the cached tables adds the names. Both entry points go through SpecsChoose(), so modal and
 * non-modal use share one form and its state.
 */
#include "SpecsChooseUnit.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

QString SpecsProductCode;

namespace {

// Becomes null by itself when the form is deleted, which is how SpecsChoose() knows that it must
// build a new one.
QPointer<TSpecsChoose> g_specs;

} // namespace

TSpecsChoose::TSpecsChoose()
{
    setObjectName(QStringLiteral("SpecsChoose"));
    setCaption(QStringLiteral("规格选择"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    setFormStyle(kv::FormStyle::StayOnTop);
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    Guige1 = set("Guige1");
    Guige2 = set("Guige2");
    CDS_GUIGE1 = set("CDS_GUIGE1");
    CDS_GUIGE2 = set("CDS_GUIGE2");
    // The server query brings only spdm and ggdm, so the name is looked up: the row's GGDM is
    // matched against GGDM in the cached Guige1, which supplies GGMC. CDS_GUIGE2 works the same
    // way on Guige2.
    CDS_GUIGE1->addLookupField(QStringLiteral("GGMC"), kv::FieldType::String, 20, Guige1, QStringLiteral("GGDM"),
                               QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    CDS_GUIGE2->addLookupField(QStringLiteral("GGMC"), kv::FieldType::String, 20, Guige2, QStringLiteral("GGDM"),
                               QStringLiteral("GGDM"), QStringLiteral("GGMC"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("代码"), this));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->installEventFilter(this);
    top->addWidget(cxTextEdit1, 1);
    QPushButton* find = kv::createButton(this, "RzBitBtn1", QStringLiteral("查找"));
    top->addWidget(find);
    layout->addLayout(top);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->addColumn(QStringLiteral("GGDM"), QStringLiteral("代码"), 80);
    DBGridEh1->addColumn(QStringLiteral("GGMC"), QStringLiteral("名称"), 120);
    DBGridEh1->installEventFilter(this);
    layout->addWidget(DBGridEh1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton* ok = kv::createButton(this, "RzBitBtn2", QStringLiteral("确定&F2"));
    QPushButton* cancel = kv::createButton(this, "RzBitBtn3", QStringLiteral("取消"));
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    resize(320, 360);

    kv::connect(find, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(ok, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    setButtonModalResult(cancel, kv::mrCancel);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, [this] { RzBitBtn2Click(); });

    // The second table is loaded only when the first load returns true.
    if (LoadCacheTable(*Guige1, QStringLiteral("guige1"), QStringLiteral("guige1内存表加载")))
        LoadCacheTable(*Guige2, QStringLiteral("guige2"), QStringLiteral("guige2内存表加载"));
}

TSpecsChoose::~TSpecsChoose() = default;

kv::DataSet* TSpecsChoose::current() const { return DBGridEh1->dataSet(); }

void TSpecsChoose::doShow()
{
    cxTextEdit1->clear();
    kv::guard([this] { LoadSpecs(SpecsProductCode, SpecKind); });
    DBGridEh1->setFocus();
}

// A kind other than GUIGE1 or GUIGE2 returns at once and leaves the grid as it was. When the query
// fails the user sees the message here and EAbort goes on to the caller, so both callers run this
// under kv::guard.
void TSpecsChoose::LoadSpecs(const QString& product, const QString& kind)
{
    const bool colour = kind == u"GUIGE1";
    if (!colour && kind != u"GUIGE2")
        return;
    kv::DataSet* list = colour ? CDS_GUIGE1 : CDS_GUIGE2;
    list->close();
    try {
        ShowWaitMessage(QStringLiteral("请稍等系统正在查询数据！"));
        // Takes the wait message down on success and on failure. After an exception this happens
        // during unwinding, before the catch block opens its error box.
        const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
        OpenServerQuery(QStringLiteral(" Select  spdm,ggdm  from ")
                            + (colour ? QStringLiteral(" SPGuige1 ") : QStringLiteral(" SPGuige2 "))
                            + QStringLiteral(" where  spdm=") + quotedSql(product),
                        QString(), *list);
        // Attached only after the query has succeeded, so a failed switch from colours to sizes
        // leaves the earlier set in the grid.
        DBGridEh1->setDataSet(list);
    } catch (...) {
        kv::messageBox(QStringLiteral("远程数据连接错误！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        throw kv::EAbort();
    }
}

void TSpecsChoose::RzBitBtn1Click()
{
    if (kv::DataSet* list = current(); list != nullptr && list->isActive())
        list->locate(QStringLiteral("GGDM"), cxTextEdit1->text().trimmed());
}

void TSpecsChoose::RzBitBtn2Click() { setModalResult(kv::mrOk); }

// Reads the grid's current row, so it must be called while the chooser still exists. Without an
// active set or without rows the result is an empty string.
QString TSpecsChoose::chosenCode() const
{
    kv::DataSet* list = current();
    return list != nullptr && list->isActive() && !list->isEmpty() ? list->fieldByName(u"GGDM").asString().trimmed()
                                                                   : QString();
}

QString TSpecsChoose::chosenName() const
{
    kv::DataSet* list = current();
    return list != nullptr && list->isActive() && !list->isEmpty() ? list->fieldByName(u"GGMC").asString().trimmed()
                                                                   : QString();
}

void TSpecsChoose::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        RzBitBtn2Click();
        return;
    }
    kv::Form::keyPressEvent(event);
}

// Enter in the code box searches and Enter in the grid confirms. Returning true consumes the key,
// so neither control nor the form handles it a second time.
bool TSpecsChoose::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == cxTextEdit1)
                RzBitBtn1Click();
            else if (watched == DBGridEh1)
                RzBitBtn2Click();
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

TSpecsChoose& SpecsChoose()
{
    if (g_specs.isNull())
        g_specs = new TSpecsChoose;
    return *g_specs;
}

// On cancel, code and name keep the caller's values. OK on an empty list still returns true, with
// both strings empty.
bool ChooseSpec(const QString& product, bool colour, QString& code, QString& name)
{
    SpecsProductCode = product.toUpper();
    TSpecsChoose& chooser = SpecsChoose();
    chooser.SpecKind = colour ? QStringLiteral("GUIGE1") : QStringLiteral("GUIGE2");
    const bool ok = chooser.showModal() == kv::mrOk;
    if (ok) {
        code = chooser.chosenCode();
        name = chooser.chosenName();
    }
    // Must come after the code and name are read, since they live in the chooser's grid. This also
    // removes a chooser that ShowSpecs created earlier, as it is the same instance.
    delete g_specs.data();
    return ok;
}

void ShowSpecs(const QString& product, bool colour)
{
    SpecsProductCode = product.toUpper();
    TSpecsChoose& chooser = SpecsChoose();
    chooser.SpecKind = colour ? QStringLiteral("GUIGE1") : QStringLiteral("GUIGE2");
    // A chooser already on screen is not shown anew, so doShow would not reload it; the list is
    // loaded directly and the search text stays.
    if (chooser.isVisible())
        kv::guard([&] { chooser.LoadSpecs(SpecsProductCode, chooser.SpecKind); });
    else
        chooser.show();
    chooser.raise();
}
