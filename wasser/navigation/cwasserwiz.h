// The wizard in which the user names the report year into which the water
// networks of the previous year are copied (kind 303 of the water kinds 300
// to 399); the module copies after acceptance.
#pragma once

#include "sektor/csektorkopierwiz.h"

class CWasserWiz : public CSektorKopierWiz {
    Q_OBJECT
public:
    static constexpr int ART_MIN = 300;
    static constexpr int ART_MAX = 399;
    static constexpr int ART_KOPIEREN = 303;

    CWasserWiz(QWidget* eltern, Qt::WindowFlags flags, int art);
    ~CWasserWiz() override;
};
