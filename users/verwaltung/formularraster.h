// Grid layout of the forms of the user administration: spacing 6, margins 11.
#pragma once

#include <QGridLayout>
#include <QLatin1String>

inline QGridLayout* neues_formularraster(QWidget* eltern, const char* name)
{
    auto* raster = new QGridLayout(eltern);
    raster->setObjectName(QLatin1String(name));
    raster->setSpacing(6);
    raster->setContentsMargins(11, 11, 11, 11);
    return raster;
}
