#include "PurchaseExecuteBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/data/ColumnCopy.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

TPurchaseExecuteBase::TPurchaseExecuteBase(const QString& name, const QString& caption,
                                           std::initializer_list<Column> columns)
{
    setObjectName(name);
    setCaption(caption);
    setFormStyle(kv::FormStyle::StayOnTop);
    resize(701, 456);

    cds = new kv::DataSet(QStringLiteral("cds"), this);
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    TempCDS1 = new kv::DataSet(QStringLiteral("TempCDS1"), this);
    TempCDS2 = new kv::DataSet(QStringLiteral("TempCDS2"), this);

    m_top = new QWidget(this);
    m_top->setObjectName(QStringLiteral("Panel1"));
    auto* topLayout = new QHBoxLayout(m_top);
    ExecuteCandidates::addCodeSearch(*topLayout, m_top, cxTextEdit1, RzBitBtn3);

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setToolTip(QStringLiteral("鼠标双击选择"));
    DBGridEh1->addColumn(ExecuteCandidates::markColumn());
    for (const Column& c : columns)
        DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
    DBGridEh1->setDataSet(dx_main);

    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("Panel2"));
    m_bottomLayout = new QHBoxLayout(m_bottom);
}

TPurchaseExecuteBase::~TPurchaseExecuteBase() = default;

void TPurchaseExecuteBase::addMethodBox(const QString& openItem)
{
    m_bottomLayout->addWidget(new QLabel(QStringLiteral("生成方式："), m_bottom));
    cxComboBox1 = new QComboBox(m_bottom);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("空白单"), QStringLiteral("数量零"), openItem});
    m_bottomLayout->addWidget(cxComboBox1);
}

void TPurchaseExecuteBase::addAllBox() { cxCheckBox1 = ExecuteCandidates::addAllBox(*m_bottomLayout, m_bottom); }

QCheckBox* TPurchaseExecuteBase::addCheckBox(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, m_bottom);
    box->setObjectName(name);
    m_bottomLayout->addWidget(box);
    return box;
}

void TPurchaseExecuteBase::finishFrame()
{
    ExecuteCandidates::addOkExit(*m_bottomLayout, m_bottom, RzBitBtn1, RzBitBtn2);
    ExecuteCandidates::stack(*this, m_top, DBGridEh1, m_bottom);

    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TPurchaseExecuteBase::DBGridEh1DblClick);
    kv::connect(cxCheckBox1, &QCheckBox::clicked, this, &TPurchaseExecuteBase::cxCheckBox1Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TPurchaseExecuteBase::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TPurchaseExecuteBase::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TPurchaseExecuteBase::RzBitBtn3Click);
    kv::centreOnScreen(*this);
}

void TPurchaseExecuteBase::doShow()
{
    kv::Form::doShow();
    if (m_loaded)
        return;
    m_loaded = true;
    kv::guard([this] { FormShow(); });
}

void TPurchaseExecuteBase::loadList(const QString& sql, const std::function<void()>& addFields)
{
    m_source = ExecHandOver;
    cds->close();
    OpenServerQuery(sql, QString(), *cds);
    ExecuteCandidates::takeList(*dx_main, *cds, addFields);
    // The marked rows, the mark field found once for the list's fields rather than once a row.
    dx_main->setOnFilterRecord([zt = dx_main->fieldByName(u"zt")](kv::DataSet&) { return zt.asString() == u"1"; });
    ExecuteCandidates::openEmpty({TempCDS1, TempCDS2}, TargetLineTable);
}

void TPurchaseExecuteBase::newHeader(kv::DataSet& header, const QString& today,
                                     const std::function<void(kv::DataSet&)>& own) const
{
    // Each field written would have every control of the header read the row again.
    header.disableControls();
    const auto show = qScopeGuard([&header] { header.enableControls(); });
    header.append();
    header.edit();
    header.fieldByName(u"djbh").setString(NewNumber);
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"QDDM").setString(m_source.QDDM);
    header.fieldByName(u"zdr").setString(m_source.ZDR);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"DM1").setString(m_source.DM1);
    header.fieldByName(u"DM2").setString(m_source.DM2);
    header.fieldByName(u"spare5").setFloat(double(m_source.Spare5));
    header.fieldByName(u"Remark").setString(m_source.Remark);
    own(header);
}

void TPurchaseExecuteBase::handOverChosenLines(kv::DataSet& lines)
{
    const int method = cxComboBox1->currentIndex();
    if ((method != 1 && method != 2) || dx_main->isEmpty())
        return;
    // The candidate set gives its rows up rather than having them copied: the dialog closes next.
    // A target that refuses them leaves the candidates as they were.
    kv::DataSet* chosen = method == 1 ? TempCDS2 : TempCDS1;
    const std::shared_ptr<kv::RecordSet> rows = chosen->recordSet();
    chosen->close();
    try {
        lines.open(rows);
    } catch (...) {
        chosen->open(rows);
        throw;
    }
}

namespace {

// A cell of a candidate line written by `set`; a value the column cannot hold leaves it NULL.
template <class Set>
void writeCell(kv::RecordSet& to, int row, int col, const Set& set)
{
    if (col < 0)
        return;
    try {
        set(row, col);
    } catch (const std::exception&) {
        to.setNull(row, col);
    }
}

} // namespace

void TPurchaseExecuteBase::appendLines(kv::DataSet& target, const std::vector<int>& sourceRows, bool withQuantity,
                                       const kv::DataSet* sameLines)
{
    const std::shared_ptr<kv::RecordSet> from = dx_main->recordSet();
    const std::shared_ptr<kv::RecordSet> to = target.recordSet();
    const auto in = [&from](const char16_t* name) { return from->indexOf(name); };
    const auto out = [&to](const char16_t* name) { return to->indexOf(name); };
    const int dj = in(u"dj"), bzj = in(u"bzj");
    const int openCol = from->indexOf(m_openColumn);
    const int doneCol = m_doneColumn.isEmpty() ? -1 : from->indexOf(m_doneColumn);
    const auto whole = [&from](int row, int col) {
        return col < 0 || from->isNull(row, col) ? 0 : qint64(from->doubleAt(row, col));
    };
    const int quantity = out(u"SL"), amount = out(u"JE"), standard = out(u"BZJE");
    const auto writeQuantity = [&](int row, int r, qint64 taken) {
        writeCell(*to, row, quantity, [&](int x, int c) { to->setDouble(x, c, double(taken)); });
        writeCell(*to, row, amount, [&](int x, int c) { to->setDouble(x, c, double(taken) * from->doubleAt(r, dj)); });
        writeCell(*to, row, standard,
                  [&](int x, int c) { to->setDouble(x, c, double(taken) * from->doubleAt(r, bzj)); });
    };
    // The same lines made just before into an empty set of the same columns differ only in the
    // quantity and the two amounts: they are copied whole and those three are written again.
    if (sameLines && !withQuantity && to->rowCount() == 0
        && ExecuteCandidates::storedAlike(*sameLines->recordSet(), *to)
        && sameLines->recordSet()->rowCount() == int(sourceRows.size())) {
        ExecuteCandidates::copyRows(*to, *sameLines->recordSet());
        for (std::size_t i = 0; i < sourceRows.size(); ++i)
            writeQuantity(int(i), sourceRows[i], 0);
        target.refresh();
        return;
    }
    const struct {
        int to;
        int from;
    } copied[] = {{out(u"SPXH"), in(u"SPXH")},
                  {out(u"ProductID"), in(u"ProductID")},
                  {out(u"SpProperty1"), in(u"SpProperty1")},
                  {out(u"SpProperty2"), in(u"SpProperty2")},
                  {out(u"BZJ"), bzj},
                  {out(u"DJ"), dj},
                  {out(u"ZK"), in(u"zk")},
                  {out(u"Remark"), in(u"Remark")}};
    const int number = out(u"DJBH"), sl1 = out(u"SL1"), sl2 = out(u"SL2");
    const int first = to->appendRows(int(sourceRows.size()), kv::RowStatus::Inserted);
    // Columns stored alike are copied whole; the others cell by cell, converted.
    std::vector<char> columnWise(std::size(copied), 0);
    for (std::size_t k = 0; k < std::size(copied); ++k)
        columnWise[k] = copied[k].to >= 0 && copied[k].from >= 0
                        && kv::copyColumnRows(*to, copied[k].to, first, *from, copied[k].from, sourceRows);
    for (std::size_t i = 0; i < sourceRows.size(); ++i) {
        const int r = sourceRows[i];
        const int row = first + int(i);
        // The number is converted once; the other rows copy the first one's.
        if (row == first)
            writeCell(*to, row, number, [&](int x, int c) { to->setText(x, c, NewNumber); });
        else
            writeCell(*to, row, number, [&](int x, int c) { to->copyValue(x, c, *to, first, c); });
        for (std::size_t k = 0; k < std::size(copied); ++k)
            if (!columnWise[k] && copied[k].from >= 0)
                writeCell(*to, row, copied[k].to, [&](int x, int c) { to->copyValue(x, c, *from, r, copied[k].from); });
        const qint64 open = whole(r, openCol) - whole(r, doneCol);
        writeQuantity(row, r, withQuantity ? open : 0);
        writeCell(*to, row, sl1, [&](int x, int c) { to->setDouble(x, c, m_openInSl1 ? double(open) : 0); });
        writeCell(*to, row, sl2, [&](int x, int c) { to->setDouble(x, c, 0); });
    }
    target.refresh();
}

void TPurchaseExecuteBase::DBGridEh1DblClick()
{
    if (!dx_main->isActive() || dx_main->isEmpty())
        return;
    if (dx_main->state() == kv::DataSetState::Browse)
        dx_main->edit();
    kv::Field zt = dx_main->fieldByName(u"zt");
    if (zt.asString() != u"1") {
        zt.setString(QStringLiteral("1"));
        dx_main->post();
        const std::vector<int> row{dx_main->recordSet()->rowOfId(dx_main->bookmark().rowId)};
        ExecuteCandidates::pick({TempCDS1, TempCDS2}, *dx_main,
                                [&](kv::DataSet& set) { appendLines(set, row, &set == TempCDS1); });
    } else {
        zt.setString(QStringLiteral("0"));
        dx_main->post();
        ExecuteCandidates::drop({TempCDS1, TempCDS2}, *dx_main);
    }
}

void TPurchaseExecuteBase::cxCheckBox1Click()
{
    if (!dx_main->isActive())
        return;
    const bool on = cxCheckBox1->isChecked();
    ExecuteCandidates::emptyAll({TempCDS1, TempCDS2});
    dx_main->checkBrowseMode();
    dx_main->disableControls();
    const auto resume = qScopeGuard([this] {
        dx_main->refresh();
        dx_main->first();
        dx_main->enableControls();
    });
    // Every row of the list in its order, marked or unmarked in its record set.
    const std::shared_ptr<kv::RecordSet> rows = dx_main->recordSet();
    const int zt = rows->indexOf(u"zt");
    std::vector<int> listed;
    listed.reserve(size_t(dx_main->recordCount()));
    for (int r = 0, n = dx_main->recordCount(); r < n; ++r) {
        const int row = rows->rowOfId(dx_main->bookmarkAt(r).rowId);
        rows->setUtf8(row, zt, on ? "1" : "0");
        listed.push_back(row);
    }
    if (on) {
        appendLines(*TempCDS1, listed, true);
        appendLines(*TempCDS2, listed, false, TempCDS1);
    }
}

void TPurchaseExecuteBase::RzBitBtn3Click() { ExecuteCandidates::locateProduct(*dx_main, *cxTextEdit1); }

void TPurchaseExecuteBase::RzBitBtn1Click()
{
    RzBitBtn1->setEnabled(false);
    dx_main->checkBrowseMode();
    if (!ExecuteCandidates::showMarked(
            *dx_main, [] { kv::messageDlg(QStringLiteral("请至少选择一个商品！"), kv::MessageKind::Error); })) {
        RzBitBtn1->setEnabled(true);
        return;
    }
    const auto enable = qScopeGuard([this] { RzBitBtn1->setEnabled(true); });
    makeTarget();
}

void TPurchaseExecuteBase::RzBitBtn2Click()
{
    dx_main->close();
    close();
}
