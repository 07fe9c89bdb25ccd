#pragma once

class QWidget;

namespace kv {
class DataSet;
}

// "显示商品图片" of a statistics grid: the pictures of the current row's product (its folder is the
// product's Spare4 on the server) collected into Pictures (ImageID, ImageName, Photo; created on
// first use, emptied each time) and shown in the picture viewer owned by Owner. In colour mode the
// product's rows of Data give one picture per colour (code + colour + ".JPG"); without colour mode,
// or when Data has no colour column, every file code + "*.JPG" of the folder. Nothing happens
// without rows; a product without a folder shows "此商品的图片路径未设置，无法访问此商品图片"; no
// picture found opens no viewer.
void ShowProductPictures(kv::DataSet& Data, bool ColourMode, kv::DataSet& Pictures, QWidget* Owner);
