// The sewage report wizard: kinds 400 to 499; kind 403 asks for the year
// into which the sewage networks of the previous year are copied. It copies
// nothing itself; the sewage module reads the year after acceptance.
#pragma once

#include "sektor/csektorkopierwiz.h"

class CAWWiz : public CSektorKopierWiz {
    Q_OBJECT
public:
    static constexpr int ART_MIN = 400;
    static constexpr int ART_MAX = 499;
    static constexpr int ART_NETZE_KOPIEREN = 403;

    // The name and the modal flag are not used.
    CAWWiz(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags, int art);
    ~CAWWiz() override;

    bool ist_verwendbar() const { return ist_bereit(); }
    int gib_berichtsjahr() const { return gib_jahr(); }
};
