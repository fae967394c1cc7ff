// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop says about motion: the freedesktop settings portal
// (org.freedesktop.portal.Settings), read over the session bus. The game asks
// only at its first start (see ApplyFirstStart in settings/preferences_file.h).

namespace quorvale {

// How long one question to the portal may take. A portal that is started on
// demand may need longer on a cold desktop; the game then keeps its defaults
// rather than keep the player waiting.
inline constexpr int kPortalTimeoutMs = 400;

// True when the desktop asks for reduced motion: the portal's
// org.freedesktop.appearance reduced-motion is 1, or GNOME's
// org.gnome.desktop.interface enable-animations is false. No session bus, no
// portal, a portal without either key, or one that stays silent past
// `timeoutMs`: false, the game's defaults.
bool DesktopWantsReducedMotion(int timeoutMs = kPortalTimeoutMs);

// True when the desktop asks for more contrast: the portal's
// org.freedesktop.appearance contrast is 1. Anything else, as above: false.
bool DesktopWantsHighContrast(int timeoutMs = kPortalTimeoutMs);

}  // namespace quorvale
