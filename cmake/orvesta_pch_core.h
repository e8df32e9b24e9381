// Precompiled header of the Qt Core targets.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#ifdef __cplusplus
#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#endif
