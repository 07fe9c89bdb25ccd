#include "kv/framework/InputProductDeltaBase.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/widgets/StringGrid.h"

#include "CellPlace_p.h"

namespace {

kv::StringGrid* figureGrid(QWidget* parent, const char* name)
{
    auto* grid = new kv::StringGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setDefaultColWidth(48);
    grid->setEditable(false);
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

} // namespace

TInputProductDeltaBase::TInputProductDeltaBase(QWidget* owner, const Options& options) : m_options(options)
{
    setObjectName(options.objectName);
    setCaption(QStringLiteral("商品明细输入"));
    m_owner = owner;
    if (owner)
        connect(owner, &QObject::destroyed, this, &QObject::deleteLater);
    resize(640, 420);

    ADO_SPGG1 = new kv::DataSet(QStringLiteral("ADO_SPGG1"), this);
    ADO_SPGG2 = new kv::DataSet(QStringLiteral("ADO_SPGG2"), this);
    m_main = new kv::DataSet(options.mainQueryName, this);
    Guige1 = new kv::DataSet(QStringLiteral("guige1"), this);
    Guige2 = new kv::DataSet(QStringLiteral("guige2"), this);
    m_cachesLoaded = LoadCacheTable(*Guige1, QStringLiteral("guige1"), QStringLiteral("guige1内存表加载"))
                     && LoadCacheTable(*Guige2, QStringLiteral("guige2"), QStringLiteral("guige2内存表加载"));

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
    StringGrid4 = figureGrid(TabSheet3, "StringGrid4");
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
    // F2 and F3 anywhere on the form, the cell editors included: the keys are previewed; Enter on
    // the OK button presses it.
    qApp->installEventFilter(this);
    // A click in the matrix selects the same cell in the stock grids.
    kv::connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        for (kv::StringGrid* g : {StringGrid2, StringGrid3})
            if (row < g->rowCount() && col < g->colCount())
                g->setCurrentCell(row, col);
    });
}

TInputProductDeltaBase::~TInputProductDeltaBase() = default;

QString TInputProductDeltaBase::headerText(const char* field) const
{
    return m_context.header ? m_context.header->fieldByName(field).asString().trimmed() : QString();
}

QString TInputProductDeltaBase::nestedQuery(const QString& view, const QString& condition, const QString& kind)
{
    return QStringLiteral("EXEC st_GetQueryDataFromServer '") + view + QStringLiteral("','") + doubledQuotes(condition)
           + QStringLiteral("','") + kind + QStringLiteral("' ");
}

QString TInputProductDeltaBase::stockCondition(const QString& storage, const QString& product, const QString& date)
{
    return QStringLiteral(" ckdm='") + doubledQuotes(storage) + QStringLiteral("' and ProductID='")
           + doubledQuotes(product) + QStringLiteral("' and djrq<='") + date
           + QStringLiteral("'  and stop <>1 and sl<>0 ");
}

QString TInputProductDeltaBase::historyCondition(const QString& party, const QString& product, const QString& date)
{
    return QStringLiteral(" DM1='") + doubledQuotes(party) + QStringLiteral("' and ProductID='")
           + doubledQuotes(product) + QStringLiteral("' and djrq<='") + date
           + QStringLiteral("'  and stop <>1 and sl<>0 ");
}

void TInputProductDeltaBase::prepareMatrix(const Context& context)
{
    m_context = context;
    m_context.product = context.product.trimmed();
    kv::DataSet& lines = *m_context.lines;
    m_matrix.reset(); // the grid's hooks go with it
    m_matrix = std::make_unique<TSizeMatrix>(*StringGrid1, lines);
    m_matrix->setAllowNegative(m_options.allowNegative);
    m_matrix->setLinePricer(
        [this](kv::DataSet& set, const TSizeMatrix::Cell& cell, bool isNew) { priceLine(set, cell, isNew); });
    if (m_context.rule != CallerRule::None)
        m_matrix->addCellCheck([this](TSizeMatrix&, const TSizeMatrix::Cell& cell) { return checkCell(cell); });
    m_matrix->setOnLastEnter([this] { RzBitBtn1->setFocus(); });
    if (!m_context.writeErrorText.isEmpty())
        m_matrix->setWriteErrorText(m_context.writeErrorText);

    lines.disableControls();
    lines.setFiltered(false);
    lines.setFilter(QString());
    m_matrix->setEditing(m_context.header->isEditing());

    PageControl1->setTabVisible(0, !m_context.party1.isEmpty());
    PageControl1->setTabText(0, m_context.party1Name);
    PageControl1->setTabVisible(1, !m_context.party2.isEmpty());
    PageControl1->setTabText(1, m_context.party2Name);
    PageControl1->setTabVisible(2, !m_context.historyCaption.isEmpty());
    PageControl1->setTabText(2, m_context.historyCaption);
    Panel2->hide();

    const QString variants =
        QStringLiteral(" SELECT A.SPDM AS SPDM,A.GGDM AS GGDM,B.GGMC AS GGMC FROM %1 A LEFT JOIN %2 "
                       "B ON A.GGDM = B.GGDM  WHERE A.SPDM='")
        + doubledQuotes(m_context.product) + QStringLiteral("' ORDER BY GGDM  ");
    OpenServerQuery(variants.arg(QStringLiteral("SPGuige1"), QStringLiteral("Guige1")), QString(), *ADO_SPGG1);
    OpenServerQuery(variants.arg(QStringLiteral("SPGuige2"), QStringLiteral("Guige2")), QString(), *ADO_SPGG2);
    QList<TSizeMatrix::Row> rows;
    if (ADO_SPGG1->isActive())
        for (ADO_SPGG1->first(); !ADO_SPGG1->eof(); ADO_SPGG1->next()) {
            const QString code = ADO_SPGG1->fieldByName("GGDM").asString().trimmed();
            const QString name = ADO_SPGG1->fieldByName("GGMC").asString().trimmed();
            rows.append({m_context.product, code, name.isEmpty() ? code : code + u' ' + name});
        }
    // The sizes in their place in the size group (GGWZ1, GGWZ2); a size without a place goes last.
    QList<std::pair<std::pair<int, int>, TSizeMatrix::Column>> placed;
    if (ADO_SPGG2->isActive())
        for (ADO_SPGG2->first(); !ADO_SPGG2->eof(); ADO_SPGG2->next()) {
            const QString code = ADO_SPGG2->fieldByName("GGDM").asString().trimmed();
            const QString name = ADO_SPGG2->fieldByName("GGMC").asString().trimmed();
            std::pair<int, int> place{INT_MAX, INT_MAX};
            if (Guige2->isActive() && Guige2->locate(QStringLiteral("GGDM"), code)) {
                const kv::Field layer = Guige2->fieldByName("GGWZ1");
                const kv::Field position = Guige2->fieldByName("GGWZ2");
                place = {layer.isNull() ? INT_MAX : layer.asInteger(),
                         position.isNull() ? INT_MAX : position.asInteger()};
            }
            placed.append({place, {code, name.isEmpty() ? code : name}});
        }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<TSizeMatrix::Column> columns;
    for (const auto& size : placed)
        columns.append(size.second);
    m_matrix->open(rows, columns, m_options.snapshotFile);
}

QString TInputProductDeltaBase::checkCell(const TSizeMatrix::Cell& cell)
{
    const QString place = cellPlace(cell.row, cell.col);
    const int entered = cell.quantity();
    if (m_context.rule == CallerRule::Notice) {
        if (cell.text.isEmpty())
            return QString();
        // An empty stock cell is no stock.
        if (entered > StringGrid3->cell(cell.col, cell.row).trimmed().toInt())
            return place + QStringLiteral("当前商品不能大于可用库存数！");
        return QString();
    }
    kv::DataSet& lines = *m_context.lines;
    const bool fromNotice = !headerText("NoticeID").isEmpty();
    if (m_matrix->locateLine(cell.productId, cell.colour, cell.size)) {
        if (entered < cell.previous.toInt()) {
            if (m_context.rule == CallerRule::Delivery && entered < lines.fieldByName("Spare7").asFloat())
                return place + QStringLiteral("数量小于装箱数！");
        } else if (fromNotice && entered > lines.fieldByName("SL1").asFloat()) {
            return place + QStringLiteral("数量不能大于通知数！");
        }
        return QString();
    }
    if (fromNotice && !cell.text.isEmpty())
        return place + QStringLiteral("不能新增本次通知以外的商品！");
    return QString();
}

void TInputProductDeltaBase::doShow()
{
    // Centred on its form: the owner, else the form that had the focus, else the active MDI form.
    QWidget* anchor = m_owner;
    for (QWidget* w = QApplication::focusWidget(); !anchor && w; w = w->parentWidget())
        if (w != this && qobject_cast<kv::Form*>(w))
            anchor = w;
    if (kv::Application* app = kv::Application::instance(); !anchor && app && app->mdiHost())
        anchor = app->mdiHost()->activeMdiChild();
    if (anchor && anchor->isVisible()) {
        const QPoint centre = anchor->mapToGlobal(anchor->rect().center());
        move(centre - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    if (m_context.rule == CallerRule::Notice && m_context.header && m_context.header->isEditing()) {
        Panel2->show();
        PageControl1->setCurrentWidget(TabSheet2);
        PageControl1Change();
    }
    StringGrid1->setFocus();
    if (StringGrid1->rowCount() > 1 && StringGrid1->colCount() > 1)
        StringGrid1->setCurrentCell(1, 1);
}

void TInputProductDeltaBase::doClose(kv::CloseAction& action)
{
    if (m_context.lines) {
        m_context.lines->setFiltered(false);
        if (m_context.lines->controlsDisabled())
            m_context.lines->enableControls();
    }
    action = kv::CloseAction::Hide;
}

bool TInputProductDeltaBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            if (key == Qt::Key_F2 || key == Qt::Key_F3) {
                kv::guard([this, key] { key == Qt::Key_F2 ? RzBitBtn1Click() : RzBitBtn3Click(); });
                return true;
            }
            if (watched == RzBitBtn1 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                kv::guard([this] { RzBitBtn1Click(); });
                return true;
            }
            // The stock grids take no keys.
            for (QWidget* figures : {StringGrid2, StringGrid3, StringGrid4})
                if (watched == figures && !static_cast<QKeyEvent*>(event)->text().isEmpty())
                    return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TInputProductDeltaBase::RzBitBtn1Click()
{
    if (!StringGrid1->submitEdit())
        return; // a refused entry stays in its cell
    RzBitBtn1->setFocus();
    setModalResult(kv::mrOk);
}

void TInputProductDeltaBase::RzBitBtn2Click()
{
    StringGrid1->cancelEdit();
    if (m_matrix)
        m_matrix->restoreSnapshot();
    if (m_main->isActive())
        m_main->close();
    setModalResult(kv::mrCancel);
}

QWidget* TInputProductDeltaBase::firstPage() const
{
    if (!m_context.party1.isEmpty())
        return TabSheet1;
    if (!m_context.party2.isEmpty())
        return TabSheet2;
    if (!m_context.historyCaption.isEmpty())
        return TabSheet3;
    return nullptr;
}

void TInputProductDeltaBase::RzBitBtn3Click()
{
    if (Panel2->isVisible()) {
        Panel2->hide();
        StringGrid1->setFocus();
        return;
    }
    Panel2->show();
    if (QWidget* tab = firstPage()) {
        if (PageControl1->currentWidget() == tab)
            PageControl1Change();
        else
            PageControl1->setCurrentWidget(tab); // fills it
    }
    StringGrid1->setFocus();
}

void TInputProductDeltaBase::PageControl1Change()
{
    if (!m_matrix)
        return;
    const int page = PageControl1->currentIndex();
    kv::StringGrid* const grids[] = {StringGrid2, StringGrid3, StringGrid4};
    if (m_options.clearAllPages) {
        kv::DataSet none;
        for (kv::StringGrid* g : grids)
            m_matrix->showFigures(*g, none);
    }
    const QString* const owners[] = {&m_context.party1, &m_context.party2, &m_context.historyCaption};
    if (page < 0 || page > 2 || owners[page]->isEmpty())
        return;
    const QString sql = pageSql(page);
    if (sql.isEmpty())
        return;
    if (m_main->isActive())
        m_main->close();
    ShowWaitMessage(m_options.waitText);
    kv::guard([&] { OpenServerQuery(sql, QString(), *m_main); });
    ShowWaitMessage(QString());
    m_matrix->showFigures(*grids[page], *m_main);
}
