# Libraries from Debian's packages (scripts/debian-packages.txt).

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)

find_package(Qt5 5.15 REQUIRED COMPONENTS
    Core Gui Widgets Sql Xml XmlPatterns Network PrintSupport Charts
    WebEngineWidgets WebChannel WebSockets UiTools Test)

find_package(Threads REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Protobuf 3.21 REQUIRED)
find_package(gRPC CONFIG REQUIRED)
find_package(GTest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LOG4CPP REQUIRED IMPORTED_TARGET log4cpp)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)

find_program(ORVESTA_PROTOC protoc REQUIRED)
find_program(ORVESTA_GRPC_CPP_PLUGIN grpc_cpp_plugin REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(POPPLER_QT5 REQUIRED IMPORTED_TARGET poppler-qt5)
