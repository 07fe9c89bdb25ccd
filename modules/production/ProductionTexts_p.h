#pragma once

#include <QString>

// The texts the production forms share.
namespace {

const QString kFailure = QStringLiteral("远程数据连接错误！");

} // namespace
