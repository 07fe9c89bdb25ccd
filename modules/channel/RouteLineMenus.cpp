// The lines' menus of the channel documents: the discounts by product and by class, and the
// product's picture.
#include <QMenu>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PictureViewerUnit.h"
#include "kv/framework/ProductPictureUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

#include "DiscountUnit.h"
#include "RouteBaseUnit.h"

// Two context menus are built over the line grid, and each right-click picks one by whether the
// main record is being edited. The discount entries take the product of the current line in
// CDS_delta and open one dialog in one of two modes. The picture entry asks the server for the
// product's folder, puts the JPEG into the in-memory set DX_SPImage and fills the viewer from it.
// The other methods use the menus and sets created here, so this has to run before them.
void TRouteBase::buildLineMenus()
{
    ADO_SpBarcode = new kv::DataSet(QStringLiteral("ADO_SpBarcode"), this);
    DX_SPImage = new kv::DataSet(QStringLiteral("DX_SPImage"), this);
    PopupMenu2 = new QMenu(cxGrid1);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu3 = new QMenu(cxGrid1);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    N5 = PopupMenu2->addAction(QStringLiteral("按商品修改折扣"));
    N5->setObjectName(QStringLiteral("N5"));
    N6 = PopupMenu2->addAction(QStringLiteral("按大类修改折扣"));
    N6->setObjectName(QStringLiteral("N6"));
    MenuItem1 = PopupMenu3->addAction(QStringLiteral("显示商品图片"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    PopupMenu2->addSeparator();
    // The same action sits in both menus, so one connection serves both and the picture stays
    // reachable during editing.
    PopupMenu2->addAction(MenuItem1);
    kv::connect(N5, &QAction::triggered, this, [this] { N5Click(); });
    kv::connect(N6, &QAction::triggered, this, [this] { N6Click(); });
    kv::connect(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
    cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    kv::connect(cxGrid1, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { linesMenu()->popup(cxGrid1->viewport()->mapToGlobal(at)); });
}

// Evaluated at each request, so a change of edit state needs no menu update. openDiscount does not
// test that state; this choice keeps the discount entries out of the popup outside editing.
QMenu* TRouteBase::linesMenu() const { return CDS_main->isEditing() ? PopupMenu2 : PopupMenu3; }

void TRouteBase::N5Click() { openDiscount(0); }

void TRouteBase::N6Click() { openDiscount(1); }

void TRouteBase::openDiscount(int mode)
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    const QString product = CDS_delta->fieldByName(u"productid").asString().trimmed();
    if (product.isEmpty())
        return;
    auto* dialog = new TFrmDiscount;
    dialog->Mode = mode;
    dialog->Panel1->setVisible(mode == 1);
    // The dialog receives the document's own line set by pointer, not a copy.
    dialog->Lines = CDS_delta;
    dialog->ProType = ProType;
    // Only the class mode is prefilled. If ProType is closed or has no class code for the product,
    // the dialog opens without a class from here.
    if (mode == 1 && ProType->isActive()) {
        const QVariant code = ProType->lookup(QStringLiteral("productid"), {product}, QStringLiteral("dldm"));
        if (!code.isNull()) {
            dialog->ClassCode = code.toString().trimmed();
            dialog->ClassName =
                ProType->lookup(QStringLiteral("productid"), {product}, QStringLiteral("dlmc")).toString().trimmed();
        }
    }
    dialog->showModal();
}

void TRouteBase::MenuItem1Click()
{
    if (!CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    // The first call defines the fields; later calls keep them and drop the rows, so a picture
    // from an earlier call is not shown again.
    if (DX_SPImage->isActive()) {
        DX_SPImage->emptyDataSet();
    } else {
        DX_SPImage->clearFields();
        DX_SPImage->addDataField(QStringLiteral("ImageID"), kv::FieldType::String, 30);
        DX_SPImage->addDataField(QStringLiteral("ImageName"), kv::FieldType::String, 60);
        DX_SPImage->addDataField(QStringLiteral("Photo"), kv::FieldType::Blob);
        DX_SPImage->createDataSet();
    }
    const QString product = CDS_delta->fieldByName(u"ProductID").asString().trimmed();
    const QString colour = CDS_delta->fieldByName(u"SpProperty1").asString().trimmed();
    kv::DataSet record;
    OpenServerQuery(QStringLiteral("SELECT * FROM SPList where ProductID=") + quotedSql(product) + QLatin1Char(' '),
                    QString(), record);
    // A product without a record and one with a blank Spare4 both give an empty folder and the
    // same message.
    const QString folder = record.isEmpty() ? QString() : record.fieldByName(u"Spare4").asString().trimmed();
    if (folder.isEmpty()) {
        kv::messageBox(QStringLiteral("此商品的图片路径未设置，无法访问此商品图片"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    const QString file = ProductPictureFile(folder, product, colour);
    // Product "A100" with colour "03" gives "A10003"; without a colour the product code stands
    // alone.
    const QString id = product + colour;
    if (!file.isEmpty() && DX_SPImage->lookup(QStringLiteral("ImageID"), {id}, QStringLiteral("ImageID")).isNull()) {
        const QByteArray jpeg = ProductPictureJpeg(file);
        if (!jpeg.isEmpty()) {
            DX_SPImage->append();
            DX_SPImage->fieldByName(u"ImageID").setString(id);
            DX_SPImage->fieldByName(u"Photo").setValue(jpeg);
            DX_SPImage->post();
        }
    }
    // No file or no image bytes leaves the set empty, and the method ends without a message,
    // unlike the missing folder above.
    if (DX_SPImage->isEmpty())
        return;
    auto* viewer = new TPictureViewer(this);
    viewer->dx_Photo->loadFrom(*DX_SPImage);
    viewer->dx_Photo->first();
    viewer->showModal();
}
