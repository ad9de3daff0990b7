// SPDX-License-Identifier: MIT
// The named resources of the program (tile sheets, icon, window description) are compiled into
// this library by qt_add_resources; this file gives the library a translation unit of its own.
