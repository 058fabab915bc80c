#pragma once

#include "engine/core/Enum.h"

namespace pyre {

/// Every enemy kind, in the order they joined the game; the name is that of the kind's template. A suffix names the
/// mover (none flies straight), and a Creep is a minion that another enemy spawns.
PYRE_ENUM(TypeEnemy, None = -1, Enemy_A1, Enemy_A1_Path, Enemy_A2, Enemy_A2_Path, Enemy_A3, Enemy_A3_Path, Enemy_F1,
          Enemy_F2_PathLoop, Enemy_F3, Enemy_S1_Path, Enemy_T1_Path, Enemy_A4, Enemy_A4_Path, Enemy_B1, Enemy_B2,
          Enemy_P1, Enemy_P2, Enemy_P3, Enemy_P4, Enemy_F4, Enemy_F5_AI, Enemy_L1, Enemy_R1, Enemy_R2, Enemy_Z1,
          Enemy_Z2, Enemy_K1_AI, Enemy_C1_PathLoop, Enemy_H1_PathLoop, Enemy_H1_2_PathLoop, Enemy_H2_PathLoop,
          Enemy_H3_PathLoop, Enemy_H4_PathLoop, Enemy_Box, Enemy_A3_AI, Enemy_I1_PathLoop, Enemy_S2_AI, Boss1,
          Warning_Boss, Warning_Normal, Boss1_Creep, Enemy_F3_Path, Enemy_C1_Tut_PathLoop, Enemy_A5_AI, Enemy_P1_2,
          Enemy_P1_3, Enemy_P1_4, Enemy_P1_5, Enemy_P1_6, Enemy_P1_7, Enemy_P1_8, Enemy_P5, Enemy_P5_3, Enemy_P5_7,
          Enemy_U1_Path, Enemy_F6, Enemy_T2_Path, Enemy_C3_AI, Enemy_F7_AI, Enemy_F7_Creep, Enemy_C2_PathLoop, Enemy_U2,
          Enemy_U3, Boss2, Enemy_H5_PathLoop, Enemy_F5_2_AI, Enemy_A3_2_AI, Enemy_F8_AI, Enemy_F8_2_AI, Enemy_F8_3_AI,
          Enemy_MT1_AI, Enemy_C4_AI, Boss_Intro, Enemy_F8_4_AI, Enemy_F3_PathLoop, Enemy_F7_2_AI, Enemy_F7_2_Creep,
          Enemy_Box2, Enemy_A6, Enemy_A6_Path, Enemy_Z2_2, Enemy_C5_AI, Enemy_C6_PathLoop, Enemy_C6_2_PathLoop,
          Enemy_F9, Boss3, Boss4, Enemy_U4, Enemy_U4_2, Enemy_F10, Enemy_F11, Enemy_H6_PathLoop, Enemy_H1_3, Enemy_F12,
          Enemy_VyC7, Enemy_VyC8_PathLoop, VyBoss5, Enemy_F8_5_AI, Enemy_F2_2_PathLoop, Enemy_F2, Enemy_VyA1,
          Enemy_VyA2, Enemy_VyA3, Enemy_VyA3_AI, Enemy_VyA3_2AI, Enemy_VyA1_Path, Enemy_VyA2_Path, Enemy_VyA3_Path,
          Enemy_VyT1, Enemy_VyT2_Path, Enemy_VyP1, Enemy_VyP2, Enemy_VyF5, Enemy_VyA5, Enemy_VyR1, Enemy_TR1, Enemy_TR2,
          Boss6, VyBoss1, Enemy_VyEgg, Enemy_VyEgg_Creep, Enemy_VyS2_AI, Enemy_VyC1_PathLoop, Enemy_VyR2,
          Enemy_VyA4_Path, Enemy_VyF2, Enemy_VyH1_PathLoop, Enemy_VyC2_AI, Enemy_VyC3_AI, VyBoss2, Enemy_VyR2_Small,
          Enemy_VyA6, Enemy_VyZ1, Enemy_VyF4, Enemy_VyP3, Enemy_VyP5, Enemy_VyTrap1, Enemy_VyBee1, Enemy_VyHB, VyBoss3,
          VyBoss3_Creep, Enemy_VyT3, Enemy_VyS3, Enemy_VyB3, Enemy_VyP6, Enemy_VyA8_Path, Enemy_VyA7_Path, Enemy_VyP7,
          Enemy_VyG1, Enemy_VyG2, Enemy_VyTrap2_Path, Enemy_VyMT1, Enemy_VyC4_AI, Enemy_VyA6_Path, Enemy_VyA9,
          Enemy_VyA9_Path, Enemy_VyB3_Bomb, Enemy_VyB3_Enemy, Enemy_VyBoss3_Bee_Creep, VyBoss4, Enemy_VyC5_AI,
          Enemy_VyC6_PathLoop, Enemy_VyC6_2_PathLoop, Enemy_VyA7, Enemy_VyA8, Enemy_VyA10, Enemy_VyA10_Path,
          Enemy_VyA12, Enemy_VyA12_2_AI, Enemy_VyA12_AI, Enemy_VyA12_Path, Enemy_VyBA1, Enemy_VySP1, Enemy_VyFL1,
          Enemy_VyGE1, Enemy_VyCA1, Enemy_VyA11, Enemy_VyA11_Path, Enemy_Rock_Left_Normal, Enemy_Rock_Left_Fast,
          Enemy_Rock_Right_Normal, Enemy_Rock_Right_Fast, Enemy_2_Rock_Move_In, Enemy_2_Rock_Move_Together,
          Enemy_VyC2_2_AI, Enemy_VyA8_Straight, Enemy_VyT2, Enemy_VyA13, Enemy_VyZ2_Right, Enemy_VyT4_Path,
          Enemy_VyGP1_Path_Loop, Enemy_VyIP1, Enemy_VyP8, Enemy_VyT5_Path, VyBoss6, Enemy_VyTR1, Enemy_VyTR2,
          Enemy_VyA13_Path, Enemy_VyA13_2AI, Enemy_VyZ2_Left, Enemy_Ice_Left_Normal, Enemy_Ice_Left_Fast,
          Enemy_Ice_Right_Normal, Enemy_Ice_Right_Fast, Enemy_2_Ice_Move_In, Enemy_2_Ice_Move_Together,
          Enemy_VyTR2_Boss);

}  // namespace pyre
