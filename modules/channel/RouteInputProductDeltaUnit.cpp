#include "RouteInputProductDeltaUnit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SizeMatrixUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

namespace {

const QString LastInfoCaption = QStringLiteral("最近一次渠道配、退信息");

kv::StringGrid* figureGrid(QWidget* parent, const char* name)
{
    auto* grid = new kv::StringGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setDefaultColWidth(48);
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

kv::DataGrid* infoGrid(QWidget* parent, const char* name, kv::DataSet* set,
                       const QList<std::pair<const char*, const char*>>& columns)
{
    auto* grid = new kv::DataGrid(QString::fromLatin1(name), parent);
    grid->setReadOnly(true);
    for (const auto& [field, title] : columns)
        grid->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    grid->setDataSet(set);
    return grid;
}

// The condition of st_GetQueryDataFromServer as its second argument: each quote doubled once
// inside the condition and once more as the argument's text.
QString nestedQuery(const QString& view, const QString& condition, const QString& kind)
{
    return QStringLiteral("EXEC st_GetQueryDataFromServer '") + view + QStringLiteral("','") + doubledQuotes(condition)
           + QStringLiteral("','") + kind + QStringLiteral("' ");
}

QString stockCondition(const QString& storage, const QString& product, const QString& date)
{
    return QStringLiteral(" ckdm='") + doubledQuotes(storage) + QStringLiteral("' and ProductID='")
           + doubledQuotes(product) + QStringLiteral("' and djrq<='") + date
           + QStringLiteral("'  and stop <>1 and sl<>0 ");
}

} // namespace

TRouteInputProductDelta::TRouteInputProductDelta(QWidget* owner)
{
    setObjectName(QStringLiteral("RouteInputProductDelta"));
    setCaption(QStringLiteral("商品明细输入"));
    if (owner)
        connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
    resize(640, 420);

    ADO_SPGG1 = new kv::DataSet(QStringLiteral("ADO_SPGG1"), this);
    ADO_SPGG2 = new kv::DataSet(QStringLiteral("ADO_SPGG2"), this);
    ADOQ_Main = new kv::DataSet(QStringLiteral("ADOQ_Main"), this);
    ADOQ_Peihuo = new kv::DataSet(QStringLiteral("ADOQ_Peihuo"), this);
    ADOQ_Ret = new kv::DataSet(QStringLiteral("ADOQ_Ret"), this);

    StringGrid1 = new kv::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setDefaultColWidth(48);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    PageControl1 = new QTabWidget(Panel2);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    (new QVBoxLayout(Panel2))->addWidget(PageControl1);
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget(PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    StringGrid2 = figureGrid(TabSheet1, "StringGrid2");
    StringGrid3 = figureGrid(TabSheet2, "StringGrid3");
    auto* third = new QVBoxLayout(TabSheet3);
    Panel3 = new QWidget(TabSheet3);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    StringGrid4 = figureGrid(Panel3, "StringGrid4");
    Panel4 = new QWidget(TabSheet3);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    cxGrid1 = infoGrid(Panel4, "cxGrid1", ADOQ_Peihuo,
                       {{"djrq", "配货日期"},
                        {"TimeInterval", "时间间隔"},
                        {"BZJ", "吊牌单价"},
                        {"dj", "配货价（平均价）"},
                        {"BZJE", "配货金额"}});
    cxGrid2 =
        infoGrid(Panel4, "cxGrid2", ADOQ_Ret, {{"djrq", "退货日期"}, {"SL", "退货数量"}, {"BZJ", "退货价（平均价）"}});
    auto* last = new QVBoxLayout(Panel4);
    last->addWidget(cxGrid1);
    last->addWidget(cxGrid2);
    third->addWidget(Panel3);
    third->addWidget(Panel4);
    Panel4->hide();
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(TabSheet3, QString());
    Panel2->hide();

    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("确定&F2"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("退出"));
    RzBitBtn3 = kv::createButton(this, "RzBitBtn3", QStringLiteral("附加信息&F3"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {RzBitBtn1, RzBitBtn2, RzBitBtn3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(Panel2, 1);
    layout->addLayout(buttons);

    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { RzBitBtn2Click(); });
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    kv::connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (Panel2->isVisible())
            PageControl1Change();
    });
    // F2 and F3 anywhere on the form, the cell editors included: the keys are previewed.
    qApp->installEventFilter(this);
    // A click in the matrix selects the same cell in the stock grids.
    kv::connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        for (kv::StringGrid* g : {StringGrid2, StringGrid3})
            if (row < g->rowCount() && col < g->colCount())
                g->setCurrentCell(row, col);
    });
}

TRouteInputProductDelta::~TRouteInputProductDelta() = default;

QString TRouteInputProductDelta::headerText(const char* field) const
{
    return CDS_main ? CDS_main->fieldByName(field).asString().trimmed() : QString();
}

QString TRouteInputProductDelta::documentPrefix() const { return headerText("DJBH").left(2).toUpper(); }

void TRouteInputProductDelta::Prepare()
{
    const QString product = ProductID.trimmed();
    m_matrix.reset(); // the grid's hooks go with it
    m_matrix = std::make_unique<TSizeMatrix>(*StringGrid1, *CDS_delta);
    m_matrix->setLinePricer([this](kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) {
        priceLine(lines, cell.quantity(), isNew);
    });
    if (!CallerClass.isEmpty())
        m_matrix->addCellCheck([this](TSizeMatrix&, const TSizeMatrix::Cell& cell) {
            return checkLine(cell.text, cell.previous, cell.row, cell.col);
        });
    m_matrix->setOnLastEnter([this] { RzBitBtn1->setFocus(); });

    CDS_delta->disableControls();
    CDS_delta->setFiltered(false);
    CDS_delta->setFilter(QString());
    m_matrix->setEditing(CDS_main->isEditing());

    const QString dm1 = headerText("DM1");
    const QString dm2 = headerText("DM2");
    PageControl1->setTabVisible(0, !dm1.isEmpty());
    PageControl1->setTabText(0, headerText("DM1MC"));
    PageControl1->setTabVisible(1, !dm2.isEmpty());
    PageControl1->setTabText(1, headerText("DM2MC"));
    PageControl1->setTabVisible(2, !ThirdCaption.isEmpty());
    PageControl1->setTabText(2, ThirdCaption);
    Panel2->hide();

    const QString variants =
        QStringLiteral(" SELECT A.SPDM AS SPDM,A.GGDM AS GGDM,B.GGMC AS GGMC FROM %1 A LEFT JOIN %2 "
                       "B ON A.GGDM = B.GGDM  WHERE A.SPDM='")
        + doubledQuotes(product) + QStringLiteral("' ORDER BY GGDM  ");
    OpenServerQuery(variants.arg(QStringLiteral("SPGuige1"), QStringLiteral("Guige1")), QString(), *ADO_SPGG1);
    OpenServerQuery(variants.arg(QStringLiteral("SPGuige2"), QStringLiteral("Guige2")), QString(), *ADO_SPGG2);
    QList<TSizeMatrix::Row> rows;
    if (ADO_SPGG1->isActive())
        for (ADO_SPGG1->first(); !ADO_SPGG1->eof(); ADO_SPGG1->next()) {
            const QString code = ADO_SPGG1->fieldByName("GGDM").asString().trimmed();
            rows.append({product, code, code});
        }
    QList<TSizeMatrix::Column> columns;
    if (ADO_SPGG2->isActive())
        for (ADO_SPGG2->first(); !ADO_SPGG2->eof(); ADO_SPGG2->next()) {
            const QString code = ADO_SPGG2->fieldByName("GGDM").asString().trimmed();
            const QString name = ADO_SPGG2->fieldByName("GGMC").asString().trimmed();
            columns.append({code, name.isEmpty() ? code : name});
        }
    m_matrix->open(rows, columns, QStringLiteral("qryTmpExit.dat"));
}

void TRouteInputProductDelta::priceLine(kv::DataSet& lines, int quantity, bool isNew)
{
    const auto r2 = [](double v) { return TSizeMatrix::round2(v); };
    if (isNew) {
        lines.fieldByName("DJBH").setString(headerText("DJBH"));
        if (kv::Field mxbh = lines.findField(u"MXBH"); mxbh.isValid()) {
            const QVariant highest = lines.max(u"MXBH");
            mxbh.setInteger(highest.isNull() ? 1 : highest.toLongLong() + 1);
        }
        lines.fieldByName("BusinessWayID").setString(BusinessWayID);
        lines.fieldByName("BZJ").setFloat(Prices.BZJ);
        lines.fieldByName("ZK").setFloat(Prices.ZK);
        lines.fieldByName("DJ").setFloat(Prices.DJ);
    }
    lines.fieldByName("JE").setFloat(r2(Prices.DJ * quantity));
    lines.fieldByName("BZJE").setFloat(r2(lines.fieldByName("BZJ").asFloat() * quantity));
    lines.fieldByName("DFJ").setFloat(Prices.DFJ);
    lines.fieldByName("DFBZJ").setFloat(Prices.DFBZJ);
    lines.fieldByName("DFZK").setFloat(Prices.DFZK);
    lines.fieldByName("DFJE").setFloat(r2(Prices.DFJ * quantity));
    lines.fieldByName("DFBZJE").setFloat(r2(Prices.DFBZJ * quantity));
}

QString TRouteInputProductDelta::checkLine(const QString& text, const QString& previous, int row, int col)
{
    const QString place = QStringLiteral("第") + QString::number(row) + QStringLiteral("行,第") + QString::number(col)
                          + QStringLiteral("列,");
    if (CallerClass == u"TRoutePeihuoNotList") {
        if (text.isEmpty())
            return QString();
        // An empty stock cell is no stock.
        if (text.toInt() > StringGrid3->cell(col, row).trimmed().toInt())
            return place + QStringLiteral("当前商品不能大于可用库存数！");
        return QString();
    }
    if (CallerClass != u"TRouteConsignment" && CallerClass != u"TRouteRetList")
        return QString();
    const TSizeMatrix::Cell cell = m_matrix->cellAt(col, row);
    const bool fromNotice = !headerText("NoticeID").isEmpty();
    if (m_matrix->locateLine(cell.productId, cell.colour, cell.size)) {
        if (text.toInt() < previous.toInt()) {
            if (CallerClass == u"TRouteConsignment" && text.toInt() < CDS_delta->fieldByName("Spare7").asFloat())
                return place + QStringLiteral("数量小于装箱数！");
        } else if (fromNotice && text.toInt() > CDS_delta->fieldByName("SL1").asFloat()) {
            return place + QStringLiteral("数量不能大于通知数！");
        }
        return QString();
    }
    if (fromNotice && !text.isEmpty())
        return place + QStringLiteral("不能新增本次通知以外的商品！");
    return QString();
}

void TRouteInputProductDelta::doShow()
{
    if (CallerClass == u"TRoutePeihuoNotList" && CDS_main && CDS_main->isEditing()) {
        Panel2->show();
        PageControl1->setCurrentWidget(TabSheet2);
        PageControl1Change();
    }
    StringGrid1->setFocus();
    if (StringGrid1->rowCount() > 1 && StringGrid1->colCount() > 1)
        StringGrid1->setCurrentCell(1, 1);
}

void TRouteInputProductDelta::doClose(kv::CloseAction& action)
{
    if (CDS_delta) {
        CDS_delta->setFiltered(false);
        CDS_delta->enableControls();
    }
    action = kv::CloseAction::Hide;
}

bool TRouteInputProductDelta::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && (key == Qt::Key_F2 || key == Qt::Key_F3)) {
            kv::guard([this, key] { key == Qt::Key_F2 ? RzBitBtn1Click() : RzBitBtn3Click(); });
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TRouteInputProductDelta::RzBitBtn1Click()
{
    if (!StringGrid1->submitEdit())
        return; // a refused entry stays in its cell
    RzBitBtn1->setFocus();
    setModalResult(kv::mrOk);
}

void TRouteInputProductDelta::RzBitBtn2Click()
{
    StringGrid1->cancelEdit();
    if (m_matrix)
        m_matrix->restoreSnapshot();
    if (ADOQ_Main->isActive())
        ADOQ_Main->close();
    setModalResult(kv::mrCancel);
}

void TRouteInputProductDelta::RzBitBtn3Click()
{
    if (Panel2->isVisible()) {
        Panel2->hide();
        return;
    }
    Panel2->show();
    // The delivery's and the return's last information first, else the first tab that shows.
    QWidget* tab = nullptr;
    const bool lastInfo = ThirdCaption == LastInfoCaption;
    if (!lastInfo && !headerText("DM1").isEmpty())
        tab = TabSheet1;
    else if (!lastInfo && !headerText("DM2").isEmpty())
        tab = TabSheet2;
    else if (!ThirdCaption.isEmpty())
        tab = TabSheet3;
    if (!tab)
        return;
    if (PageControl1->currentWidget() == tab)
        PageControl1Change();
    else
        PageControl1->setCurrentWidget(tab); // fills it
}

void TRouteInputProductDelta::PageControl1Change()
{
    const QString date = GetServerDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString product = ProductID.trimmed();
    const QString prefix = documentPrefix();
    QWidget* tab = PageControl1->currentWidget();
    kv::StringGrid* grid = nullptr;
    QString sql;
    if (tab == TabSheet1) {
        grid = StringGrid2;
        const QString dm1 = headerText("DM1");
        sql = prefix != u"QR" ? QStringLiteral("EXEC St_GetOrdExeUsableCount '") + date + QStringLiteral("','','','")
                                    + doubledQuotes(dm1) + QStringLiteral("','4','") + doubledQuotes(product)
                                    + QStringLiteral("','' ")
                              : nestedQuery(QStringLiteral("vw_ckjxcmx"), stockCondition(dm1, product, date),
                                            QStringLiteral("KCTJALL"));
    } else if (tab == TabSheet2) {
        grid = StringGrid3;
        const QString dm2 = headerText("DM2");
        sql = prefix != u"QS" ? QStringLiteral("Select ProductID,SpProperty1,SpProperty2,sl from VW_RouteUsableCount "
                                               "where StorageID='")
                                    + doubledQuotes(dm2) + QStringLiteral("' and ProductID='") + doubledQuotes(product)
                                    + QLatin1Char('\'')
                              : nestedQuery(QStringLiteral("vw_ckjxcmx"), stockCondition(dm2, product, date),
                                            QStringLiteral("KCTJALL"));
    } else if (tab == TabSheet3 && !Panel3->isHidden()) {
        grid = StringGrid4;
        const QString condition = QStringLiteral(" dm1='") + doubledQuotes(headerText("DM1"))
                                  + QStringLiteral("' and ProductID='") + doubledQuotes(product)
                                  + QStringLiteral("' and djrq<='") + date + QStringLiteral("' and stop<>1 and sl<>0 ");
        sql = nestedQuery(ViewName, condition, QStringLiteral("RouteListSumAll"));
    }
    if (!grid || !m_matrix)
        return;
    if (ADOQ_Main->isActive())
        ADOQ_Main->close();
    ShowWaitMessage(QStringLiteral("正在查询"));
    kv::guard([&] { OpenServerQuery(sql, QString(), *ADOQ_Main); });
    ShowWaitMessage(QString());
    m_matrix->showFigures(*grid, *ADOQ_Main);
}
