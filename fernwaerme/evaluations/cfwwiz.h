// The district-heating report wizard: kinds 200 to 299; kind 203 asks for
// the year into which the networks of the previous year are copied. It
// copies nothing itself; the module reads the year after acceptance.
#pragma once

#include "sektor/csektorkopierwiz.h"

class CFWWiz : public CSektorKopierWiz {
    Q_OBJECT
public:
    static constexpr int ART_MIN = 200;
    static constexpr int ART_MAX = 299;
    static constexpr int ART_NETZE_KOPIEREN = 203;

    // The name and the integer are not used.
    CFWWiz(QWidget* eltern, const CQString& name, int zahl, Qt::WindowFlags flags, int art);
    ~CFWWiz() override;
};
