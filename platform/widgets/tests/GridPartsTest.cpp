#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/rtl/EditPanelStyle.h"
#include "kv/widgets/CardView.h"
#include "kv/widgets/GridHeader.h"
#include "kv/widgets/GridPrint.h"

namespace {

QByteArray jpegOf(QColor color)
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

} // namespace

TEST(DataGridHeader, TitlesOfSeveralLevelsShareTheirUpperParts)
{
    QStandardItemModel model(1, 5);
    QTableView view;
    auto* header = new kv::GridHeader(&view);
    view.setHorizontalHeader(header);
    view.setModel(&model);
    header->setTitle(0, "商品代码");
    header->setTitle(1, "尺码|S|XS");
    header->setTitle(2, "尺码|M|_");
    header->setTitle(3, "尺码|L|_");
    header->setTitle(4, "合计");
    for (int i = 0; i < 5; ++i)
        view.setColumnWidth(i, 50);
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    EXPECT_EQ(header->levelCount(), 3);
    EXPECT_EQ(header->textAt(1, 0), "尺码");
    EXPECT_EQ(header->textAt(2, 1), "M");
    EXPECT_EQ(header->textAt(0, 1), "");
    // "尺码" spans the three size columns; "S" only its own; a one-part title reaches the bottom.
    const QRect top = header->cellRect(2, 0);
    EXPECT_EQ(top.left(), header->sectionViewportPosition(1));
    EXPECT_EQ(top.right(), header->sectionViewportPosition(3) + 49);
    EXPECT_EQ(header->cellRect(1, 1).width(), 50);
    EXPECT_EQ(header->cellRect(0, 0).height(), header->height());
    EXPECT_TRUE(header->cellRect(0, 1).isNull());
    EXPECT_GE(header->height(), 3 * header->fontMetrics().height());

    // Hiding a column closes the run over it.
    view.setColumnHidden(2, true);
    EXPECT_EQ(header->cellRect(1, 0).right(), header->sectionViewportPosition(3) + 49);

    QSignalSpy clicks(header, &QHeaderView::sectionClicked);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->cellRect(4, 0).center());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.first().at(0).toInt(), 4);
    header->grab(); // paints without trouble
}

TEST(DataGridHeader, TitlesLookAsUnderThePlainStyleAlsoAfterChanges)
{
    // The application's style holds each drawn title; a header under the plain base style must show
    // the very same pixels, also after the titles, widths, sort marker or activation changed.
    const auto* style = qobject_cast<kv::EditPanelStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const int held = style->cachedHeaders();
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    QStandardItemModel model(1, 4);
    struct Shown {
        QTableView view;
        kv::GridHeader* header = nullptr;
    };
    Shown cached, base;
    for (Shown* s : {&cached, &base}) {
        s->header = new kv::GridHeader(&s->view);
        s->view.setHorizontalHeader(s->header);
        s->view.setModel(&model);
        s->header->setTitles({"单据编号", "尺码|S", "尺码|M", "金额"});
        s->view.resize(400, 120);
    }
    base.header->setStyle(plain.get());
    base.header->viewport()->setStyle(plain.get());
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(cached.header->grab().toImage(), base.header->grab().toImage());
    };
    same("first drawing");
    EXPECT_GT(style->cachedHeaders(), held);
    same("drawn again");
    const std::function<void(kv::GridHeader*)> changes[] = {
        [](kv::GridHeader* h) {
            h->setTitles({"单据编号", "尺码|S", "尺码|L", "数量"});
        },
        [](kv::GridHeader* h) { h->resizeSection(1, 90); },
        [](kv::GridHeader* h) { h->setSortMarker(3, Qt::DescendingOrder); },
        [](kv::GridHeader* h) { h->setSortMarker(0, Qt::AscendingOrder); },
        [](kv::GridHeader* h) { h->setEnabled(false); },
    };
    for (const auto& change : changes) {
        change(cached.header);
        change(base.header);
        same("after a change");
    }
}

TEST(DataGridPrint, PagesTitlesRowsAndFooters)
{
    QStandardItemModel model(0, 3);
    for (int r = 0; r < 250; ++r)
        model.appendRow({new QStandardItem(QString("P%1").arg(r)), new QStandardItem(r % 2 ? "1" : "0"),
                         new QStandardItem(QString::number(r))});
    kv::GridPrintJob job;
    job.title = "品牌";
    job.model = &model;
    job.columns.resize(3);
    const char* titles[] = {"商品代码", "状态", "数量|合计"};
    const int widths[] = {80, 40, 60};
    for (int i = 0; i < 3; ++i) {
        job.columns[i].title = titles[i];
        job.columns[i].width = widths[i];
        job.columns[i].modelColumn = i;
    }
    job.columns[1].checkBox = true;
    job.columns[2].alignment = Qt::AlignRight | Qt::AlignVCenter;
    job.columns[2].footers = {"31125"};

    QTemporaryDir dir;
    const QString path = dir.filePath("grid.pdf");
    {
        QPdfWriter pdf(path);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        const int expected = kv::gridPageCount(job, &pdf);
        EXPECT_GT(expected, 2);
        EXPECT_EQ(kv::printGrid(job, &pdf), expected);
    }
    EXPECT_GT(QFileInfo(path).size(), 1000);

    // An empty grid prints one page with its titles and footers.
    QStandardItemModel empty(0, 3);
    job.model = &empty;
    const QString path2 = dir.filePath("empty.pdf");
    QPdfWriter pdf2(path2);
    EXPECT_EQ(kv::printGrid(job, &pdf2), 1);
}

TEST(WidgetsCardView, CardsShowPictureAndCaption)
{
    QStandardItemModel model(0, 3);
    auto row = [](const QString& id, const QString& name, const QByteArray& photo) {
        auto* p = new QStandardItem;
        p->setData(photo, Qt::EditRole);
        return QList<QStandardItem*>{new QStandardItem(id), new QStandardItem(name), p};
    };
    model.appendRow(row("A01", "衬衫_红", jpegOf(Qt::red)));
    model.appendRow(row("A02", "衬衫_蓝", jpegOf(Qt::blue)));
    model.appendRow(row("A03", "坏图", QByteArray("not a picture")));

    kv::CardView view;
    view.setModel(&model);
    view.setPictureColumn(2);
    view.setCaptionColumn(1);
    EXPECT_EQ(view.cardWidth(), 145);
    view.resize(600, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    EXPECT_EQ(view.cardCount(), 3);
    EXPECT_EQ(view.cardCaption(1), "衬衫_蓝");
    const QImage red = view.cardPicture(0);
    ASSERT_FALSE(red.isNull());
    EXPECT_GT(qRed(red.pixel(10, 10)), 200);
    EXPECT_TRUE(view.cardPicture(2).isNull());
    EXPECT_EQ(view.visualRect(model.index(0, 1)).width(), 145);

    QSignalSpy dbl(&view, &kv::CardView::cardDoubleClicked);
    const QPoint second = view.visualRect(model.index(1, 1)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, second);
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl.first().at(0).toInt(), 1);
    EXPECT_FALSE(view.grab().isNull());
}

TEST(WidgetsCardView, CardsOverADataSetFollowItsCursor)
{
    kv::DataSet pictures("DX_SPImage");
    kv::RecordSet rs;
    {
        kv::ColumnInfo id, name, photo;
        id.name = "ImageID";
        id.size = 30;
        name.name = "ImageName";
        name.size = 60;
        photo.name = "Photo";
        photo.type = kv::FieldType::Blob;
        rs = kv::RecordSet({id, name, photo});
        const QByteArray red = jpegOf(Qt::red), green = jpegOf(Qt::green);
        int r = rs.appendRow();
        rs.setText(r, 0, "A01R");
        rs.setText(r, 1, "衬衫_红");
        rs.setUtf8(r, 2, std::string_view(red.constData(), std::size_t(red.size())));
        r = rs.appendRow();
        rs.setText(r, 0, "A01G");
        rs.setText(r, 1, "衬衫_绿");
        rs.setUtf8(r, 2, std::string_view(green.constData(), std::size_t(green.size())));
    }
    pictures.open(std::move(rs));
    kv::CardView view;
    view.setObjectName("cxGrid1DBCardView1");
    view.bind(&pictures, "Photo", "ImageName");
    view.resize(400, 250);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.cardCount(), 2);
    EXPECT_EQ(view.cardCaption(1), "衬衫_绿");
    const QImage green = view.cardPicture(1);
    ASSERT_FALSE(green.isNull());
    EXPECT_GT(qGreen(green.pixel(10, 10)), 200);

    pictures.last();
    EXPECT_EQ(view.currentIndex().row(), 1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(0, 1)).center());
    EXPECT_EQ(pictures.recNo(), 0);
}
