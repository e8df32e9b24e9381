// Named pictures of menus, tool bars and buttons: PNG files of the resource
// folder ":/Orvesta_common/images/default/", one "_16.png" (16 x 16) and one
// "_22.png" (22 x 22) per standard name.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>

// The folder of the named pictures, with its trailing slash.
const CQString& gib_bildverzeichnis();

// Icon with the 16- and 22-pixel picture of the name; an unknown name gives
// an icon without pictures. Letter case matters.
QIcon gib_icon(const CQString& name);
// Size code 0: "_16.png", 2: ".png", any other: "_22.png"; the second number
// does not choose the file. Null pixmap for a file that does not exist. The
// pixmap stays with the image loader until the program ends.
const QPixmap& gib_pixmap(const CQString& name, int groesse = 0, int weiteres = 0);

// The standard names, in the order of the pairs below.
const QStringList& gib_standard_bildnamen();

QIcon gib_icon_stoeconf();
const QPixmap& gib_pixmap_stoeconf(int groesse = 0, int weiteres = 0);
QIcon gib_icon_editcopy();
const QPixmap& gib_pixmap_editcopy(int groesse = 0, int weiteres = 0);
QIcon gib_icon_configure();
const QPixmap& gib_pixmap_configure(int groesse = 0, int weiteres = 0);
QIcon gib_icon_up();
const QPixmap& gib_pixmap_up(int groesse = 0, int weiteres = 0);
QIcon gib_icon_rightarrow();
const QPixmap& gib_pixmap_rightarrow(int groesse = 0, int weiteres = 0);
QIcon gib_icon_lock();
const QPixmap& gib_pixmap_lock(int groesse = 0, int weiteres = 0);
QIcon gib_icon_netzexport_vdn();
const QPixmap& gib_pixmap_netzexport_vdn(int groesse = 0, int weiteres = 0);
QIcon gib_icon_filenew();
const QPixmap& gib_pixmap_filenew(int groesse = 0, int weiteres = 0);
QIcon gib_icon_magnify();
const QPixmap& gib_pixmap_magnify(int groesse = 0, int weiteres = 0);
QIcon gib_icon_folderopen();
const QPixmap& gib_pixmap_folderopen(int groesse = 0, int weiteres = 0);
QIcon gib_icon_settings();
const QPixmap& gib_pixmap_settings(int groesse = 0, int weiteres = 0);
QIcon gib_icon_fileopen();
const QPixmap& gib_pixmap_fileopen(int groesse = 0, int weiteres = 0);
QIcon gib_icon_leftarrow();
const QPixmap& gib_pixmap_leftarrow(int groesse = 0, int weiteres = 0);
QIcon gib_icon_down();
const QPixmap& gib_pixmap_down(int groesse = 0, int weiteres = 0);
QIcon gib_icon_editdelete();
const QPixmap& gib_pixmap_editdelete(int groesse = 0, int weiteres = 0);
QIcon gib_icon_data();
const QPixmap& gib_pixmap_data(int groesse = 0, int weiteres = 0);
QIcon gib_icon_netzdata();
const QPixmap& gib_pixmap_netzdata(int groesse = 0, int weiteres = 0);
QIcon gib_icon_import_ns();
const QPixmap& gib_pixmap_import_ns(int groesse = 0, int weiteres = 0);
QIcon gib_icon_netzcopy();
const QPixmap& gib_pixmap_netzcopy(int groesse = 0, int weiteres = 0);
QIcon gib_icon_check();
const QPixmap& gib_pixmap_check(int groesse = 0, int weiteres = 0);
QIcon gib_icon_gear();
const QPixmap& gib_pixmap_gear(int groesse = 0, int weiteres = 0);
QIcon gib_icon_viewtext();
const QPixmap& gib_pixmap_viewtext(int groesse = 0, int weiteres = 0);
QIcon gib_icon_editpaste();
const QPixmap& gib_pixmap_editpaste(int groesse = 0, int weiteres = 0);
QIcon gib_icon_filesaveas();
const QPixmap& gib_pixmap_filesaveas(int groesse = 0, int weiteres = 0);
QIcon gib_icon_mail();
const QPixmap& gib_pixmap_mail(int groesse = 0, int weiteres = 0);
QIcon gib_icon_netzfilter();
const QPixmap& gib_pixmap_netzfilter(int groesse = 0, int weiteres = 0);
QIcon gib_icon_help();
const QPixmap& gib_pixmap_help(int groesse = 0, int weiteres = 0);
QIcon gib_icon_rotate_ccw();
const QPixmap& gib_pixmap_rotate_ccw(int groesse = 0, int weiteres = 0);
QIcon gib_icon_print();
const QPixmap& gib_pixmap_print(int groesse = 0, int weiteres = 0);
QIcon gib_icon_minicrossdisabled();
const QPixmap& gib_pixmap_minicrossdisabled(int groesse = 0, int weiteres = 0);
QIcon gib_icon_wizard();
const QPixmap& gib_pixmap_wizard(int groesse = 0, int weiteres = 0);
QIcon gib_icon_such();
const QPixmap& gib_pixmap_such(int groesse = 0, int weiteres = 0);
QIcon gib_icon_crop();
const QPixmap& gib_pixmap_crop(int groesse = 0, int weiteres = 0);
QIcon gib_icon_netzdelete();
const QPixmap& gib_pixmap_netzdelete(int groesse = 0, int weiteres = 0);
QIcon gib_icon_minicross();
const QPixmap& gib_pixmap_minicross(int groesse = 0, int weiteres = 0);
QIcon gib_icon_exit();
const QPixmap& gib_pixmap_exit(int groesse = 0, int weiteres = 0);
QIcon gib_icon_math_matrix();
const QPixmap& gib_pixmap_math_matrix(int groesse = 0, int weiteres = 0);
QIcon gib_icon_math_sum();
const QPixmap& gib_pixmap_math_sum(int groesse = 0, int weiteres = 0);
QIcon gib_icon_netzcheck();
const QPixmap& gib_pixmap_netzcheck(int groesse = 0, int weiteres = 0);
