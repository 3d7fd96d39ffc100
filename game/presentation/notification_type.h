/*
 * The kinds of on-screen notification, with their numeric values fixed explicitly.
 */
#pragma once

namespace game {

enum class NotificationType { Success = 0, Info = 1, Warning = 2, Danger = 3 };

}  // namespace game
