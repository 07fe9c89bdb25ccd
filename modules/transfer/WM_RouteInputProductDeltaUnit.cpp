#include "WM_RouteInputProductDeltaUnit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/StringGrid.h"

namespace {

QString trimmedText(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString().trimmed(); }

} // namespace

TWM_RouteInputProductDelta::TWM_RouteInputProductDelta(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("WM_RouteInputProductDelta"));
    setCaption(QStringLiteral("商品明细输入"));
    resize(620, 360);
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    cds_spgg1 = set("cds_spgg1");
    cds_SPGG2 = set("cds_SPGG2");
    CDS_Main = set("CDS_Main");
    SpList = set("SpList");
    guige2 = set("guige2");
    m_cells = set("Cells");
    LoadCacheTable(*SpList, QStringLiteral("SpList"), QStringLiteral("SpList内存表加载"));
    LoadCacheTable(*guige2, QStringLiteral("guige2"), QStringLiteral("guige2内存表加载"));
    for (const char* field : {"ProductID", "SpProperty1", "SpProperty2"})
        m_cells->addDataField(QString::fromLatin1(field), kv::FieldType::String, 20);
    m_cells->addDataField(QStringLiteral("SL"), kv::FieldType::Float);
    m_cells->addDataField(QStringLiteral("SPXH"), kv::FieldType::Int32);
    m_cells->createDataSet();

    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new kv::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setDefaultColWidth(48);
    layout->addWidget(StringGrid1, 1);
    StockPanel = new QTabWidget(this);
    StockPanel->setObjectName(QStringLiteral("StockPanel"));
    StringGrid2 = new kv::StringGrid(StockPanel);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setDefaultColWidth(48);
    StringGrid2->setEditable(false);
    StockPanel->addTab(StringGrid2, QString());
    StockPanel->hide();
    layout->addWidget(StockPanel, 1);
    auto* buttons = new QHBoxLayout;
    btnStock = new QPushButton(QStringLiteral("附加信息&F3"), this);
    btnStock->setObjectName(QStringLiteral("btnStock"));
    buttons->addWidget(btnStock);
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("确定&F2"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnExit = new QPushButton(QStringLiteral("退出"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnExit);
    layout->addLayout(buttons);
    kv::connect(btnOK, &QPushButton::clicked, this, &TWM_RouteInputProductDelta::btnOKClick);
    kv::connect(btnExit, &QPushButton::clicked, this, &TWM_RouteInputProductDelta::btnExitClick);
    kv::connect(btnStock, &QPushButton::clicked, this, &TWM_RouteInputProductDelta::btnStockClick);
    // F2 anywhere in the dialog, the cell editor included.
    qApp->installEventFilter(this);
}

TWM_RouteInputProductDelta::~TWM_RouteInputProductDelta() { qApp->removeEventFilter(this); }

bool TWM_RouteInputProductDelta::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (widget != nullptr && widget->window() == this && key == Qt::Key_F2) {
            if (btnOK->isEnabled())
                kv::guard([this] { btnOKClick(); });
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// The product's colours by its sizes over the warehouse's lines of it (none: blank).
void TWM_RouteInputProductDelta::FillLineMatrix()
{
    const QString product = ProductCode.trimmed();
    const QString store = StoreCode.trimmed();
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        GetBasalDataWhere(*cds_spgg1, QStringLiteral(" spdm,ggdm "), QStringLiteral(" SPGuige1 "),
                          QStringLiteral(" spdm=") + quotedSql(product));
        GetBasalDataWhere(*cds_SPGG2, QStringLiteral(" spdm,ggdm "), QStringLiteral(" SPGuige2 "),
                          QStringLiteral(" spdm=") + quotedSql(product) + QStringLiteral(" order by ggdm"));
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    QList<TSizeMatrix::Row> rows;
    for (cds_spgg1->first(); !cds_spgg1->eof(); cds_spgg1->next()) {
        const QString code = trimmedText(*cds_spgg1, "ggdm");
        rows.append({product, code, code});
    }
    QList<TSizeMatrix::Column> columns;
    for (cds_SPGG2->first(); !cds_SPGG2->eof(); cds_SPGG2->next()) {
        const QString code = trimmedText(*cds_SPGG2, "ggdm");
        QString name = code;
        if (guige2->isActive() && guige2->locate(QStringLiteral("GGDM"), code))
            name = trimmedText(*guige2, "GGMC");
        columns.append({code, name});
    }
    m_cells->emptyDataSet();
    m_original.clear();
    if (!store.isEmpty() && LineSet && LineSet->isActive()) {
        kv::DataSet& lines = *LineSet;
        const kv::Bookmark at = lines.bookmark();
        lines.disableControls();
        for (lines.first(); !lines.eof(); lines.next()) {
            if (trimmedText(lines, "ProductID") != product || trimmedText(lines, "InStoreCode") != store)
                continue;
            m_cells->append();
            m_cells->fieldByName(u"ProductID").setString(product);
            m_cells->fieldByName(u"SpProperty1").setString(trimmedText(lines, "SpProperty1"));
            m_cells->fieldByName(u"SpProperty2").setString(trimmedText(lines, "SpProperty2"));
            m_cells->fieldByName(u"SL").setFloat(lines.fieldByName(u"SL").asFloat());
            m_cells->post();
            m_original.insert(trimmedText(lines, "SpProperty1") + QLatin1Char('\t') + trimmedText(lines, "SpProperty2"),
                              QString::number(lines.fieldByName(u"SL").asFloat()));
        }
        if (lines.bookmarkValid(at))
            lines.gotoBookmark(at);
        lines.enableControls();
    }
    const bool entering = HeaderSet && HeaderSet->isEditing();
    m_matrix = std::make_unique<TSizeMatrix>(*StringGrid1, *m_cells);
    m_matrix->setEditing(entering);
    m_matrix->setOnLastEnter([this] {
        if (btnOK->isEnabled())
            kv::guard([this] { btnOKClick(); });
    });
    m_matrix->open(rows, columns, QString());
    StringGrid1->setEditable(entering);
    StringGrid1->setColWidth(0, 40);
    if (m_cells->isEmpty())
        blankTotals();
    btnOK->setEnabled(entering);
    btnStock->setEnabled(entering);
    m_entries.clear();
}

// The totals of a matrix without figures stay blank until the first Enter.
void TWM_RouteInputProductDelta::blankTotals()
{
    const int rows = m_matrix->rowCount();
    const int cols = m_matrix->colCount();
    for (int r = 1; r <= rows + 1; ++r)
        StringGrid1->setCell(cols + 1, r, QString());
    for (int c = 1; c <= cols; ++c)
        StringGrid1->setCell(c, rows + 1, QString());
}

void TWM_RouteInputProductDelta::doShow()
{
    StockPanel->hide();
    StockPanel->setTabText(0, StockCaption);
    StringGrid1->setFocus();
}

void TWM_RouteInputProductDelta::btnOKClick()
{
    if (!btnOK->isEnabled() || !m_matrix)
        return;
    if (!StringGrid1->submitEdit())
        return; // a refused entry stays in its cell
    if (!SpList->isActive()
        || !SpList->locate(QStringLiteral("ProductID"), ProductCode.trimmed(), kv::LocateOption::CaseInsensitive)) {
        kv::showMessage(QStringLiteral("商品在本地表中未检索到,请查证！！！"));
        return;
    }
    m_entries.clear();
    for (int r = 1; r <= m_matrix->rowCount(); ++r)
        for (int c = 1; c <= m_matrix->colCount(); ++c) {
            const TSizeMatrix::Cell cell = m_matrix->cellAt(c, r);
            const QString previous = m_original.value(cell.colour + QLatin1Char('\t') + cell.size);
            const QString text = StringGrid1->cell(c, r).trimmed();
            if (text.isEmpty() && previous.isEmpty())
                continue;
            m_entries.append({cell.colour, cell.size, text, previous});
        }
    setModalResult(kv::mrOk);
}

void TWM_RouteInputProductDelta::btnExitClick()
{
    StringGrid1->cancelEdit();
    m_entries.clear();
    CDS_Main->close();
    setModalResult(kv::mrCancel);
}

void TWM_RouteInputProductDelta::btnStockClick()
{
    if (StockPanel->isVisible()) {
        StockPanel->hide();
        return;
    }
    StockPanel->setCurrentIndex(0);
    StockPanel->show();
    StringGrid2->clearCells();
    StringGrid2->setRowCount(2);
    StringGrid2->setColCount(2);
    StringGrid2->setColWidth(0, 40);
    if (!m_matrix)
        return;
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    CallGetQueryDataFromServer(*CDS_Main, QStringLiteral("vw_ckjxcmx"),
                               QStringLiteral(" ckdm=") + quotedSql(StockStoreCode) + QStringLiteral(" and ProductID=")
                                   + quotedSql(StockProductCode) + QStringLiteral(" and djrq<=")
                                   + quotedSql(GetServerDate().toString(QStringLiteral("yyyy-MM-dd")))
                                   + QStringLiteral("  and stop <>1  and sl<>0 "),
                               QStringLiteral("KCTJALL"));
    m_matrix->showFigures(*StringGrid2, *CDS_Main);
}

void TWM_RouteInputProductDelta::doClose(kv::CloseAction& action) { action = kv::CloseAction::Hide; }
