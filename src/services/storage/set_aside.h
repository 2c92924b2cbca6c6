// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace SetAside {

// A free name beside a file for what cannot be read and is kept instead of lost:
// the stem, dated, and numbered when that name is taken.
[[nodiscard]] QString freeName(const QString &stem);

} // namespace SetAside
