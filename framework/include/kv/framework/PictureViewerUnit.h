#pragma once

#include "kv/rtl/Form.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
namespace kv {
class CardView;
class DataSet;
} // namespace kv

// Shows the pictures of a product in a window of its own size (not the whole screen): the current picture of dx_Photo
// over the top at the largest size that keeps its aspect, a navigator with "关闭", and a card per row (picture and
// ImageID). The caller copies its picture rows into dx_Photo, moves to the first and shows it modally; closing frees
// it.
class TPictureViewer : public kv::Form {
    Q_OBJECT
public:
    explicit TPictureViewer(QWidget* owner = nullptr);
    ~TPictureViewer() override;

    kv::DataSet* dx_Photo = nullptr; // ImageID text 30, ImageName text 60, Photo picture bytes
    QLabel* cxDBImage1 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    QPushButton* btnFirst = nullptr;
    QPushButton* btnPrior = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnLast = nullptr;
    QPushButton* btnClose = nullptr; // 关闭
    kv::CardView* CardView1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // The picture of the current row (null without a row or for bytes that are no picture).
    QImage currentPicture() const;

    void btnCloseClick();

protected:
    void doClose(kv::CloseAction& action) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCurrentPicture();
    QImage m_picture;
};
