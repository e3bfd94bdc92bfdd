"""Node tags the end-to-end scripts look for, in one place. Each names the C++ constant it
mirrors (header: constant); test_e2e_tags.py holds them to those headers."""

# game/ui/CollectionTitle.h
TANGRAM_CARD = 1101  # CollectionTitle::TANGRAM_CARD_TAG
BLOCKTRIS_CARD = 1102  # CollectionTitle::BLOCKTRIS_CARD_TAG
SOUND_BUTTON = 1303  # CollectionTitle::SOUND_BUTTON_TAG
PRIVACY_BUTTON = 1304  # CollectionTitle::PRIVACY_BUTTON_TAG
BASIC_TAB = 1305  # CollectionTitle::BASIC_TAB_TAG
BONUS_TAB = 1306  # CollectionTitle::BONUS_TAB_TAG
BANNER_BACKDROP = 4923  # CollectionTitle::BANNER_BACKDROP_TAG
# game/ui/QuorlConsent.h
ACCEPT = 1402  # QuorlConsent::ACCEPT_TAG
# game/ui/CollectionDialog.h
DIALOG_TAG = 60432  # CollectionDialog::DIALOG_TAG
DIALOG_OK = 601  # CollectionDialog::DIALOG_CONFIRM_TAG
DIALOG_CANCEL = 600  # CollectionDialog::DIALOG_CANCEL_TAG
LEVEL_UP_DIALOG = 44336  # CollectionDialog::LEVEL_UP_DIALOG_TAG
POPUP_TAG = 637392  # CollectionDialog::POPUP_TAG
# game/tangram/TangramScene.h
LEVEL_END_TAG = 44739  # TangramScene::LEVEL_END_TAG
SHINE_TAG = 2819  # TangramScene::SHINE_TAG
TOP_BAR_TAG = 1400  # TangramScene::TOP_BAR_TAG
TRAY_TAG = 1401  # TangramScene::TRAY_TAG
MAP_TAG = 1402  # TangramScene::MAP_TAG
TILE_TAG_BASE = 2000  # TangramScene::TILE_TAG_BASE
# game/tangram/CollectionTopMenu.h
MENU_BUTTON = 1301  # CollectionTopMenu::MENU_BUTTON_TAG
UNDO_BUTTON = 1302  # CollectionTopMenu::UNDO_BUTTON_TAG
RESTART_BUTTON = 1303  # CollectionTopMenu::RESTART_BUTTON_TAG
HINT_BUTTON = 1304  # CollectionTopMenu::HINT_BUTTON_TAG
MAGNET_BUTTON = 1305  # CollectionTopMenu::MAGNET_BUTTON_TAG
FREE_HINTS_BUTTON = 1306  # CollectionTopMenu::FREE_HINTS_BUTTON_TAG
HINT_LABEL = 1310  # CollectionTopMenu::HINT_LABEL_TAG
LEVEL_LABEL = 1311  # CollectionTopMenu::LEVEL_LABEL_TAG
# game/tangram/TangramLevelEnd.h
LEVEL_END_PANEL = 55  # TangramLevelEnd::LEVEL_END_PANEL_TAG
LEVEL_END_MENU = 992  # TangramLevelEnd::LEVEL_END_MENU_TAG
NEXT_BUTTON = 1320  # TangramLevelEnd::LEVEL_END_NEXT_TAG
XP_LABEL = 1322  # TangramLevelEnd::LEVEL_END_XP_LABEL_TAG
# game/blocktris/TenTenScene.h
BT_MENU = 1202  # TenTenScene::MENU_BUTTON_TAG
BT_RESTART = 1203  # TenTenScene::RESTART_BUTTON_TAG
BT_GIFT = 1204  # TenTenScene::GIFT_BUTTON_TAG
BT_PIECE_BASE = 1220  # TenTenScene::PIECE_TAG_BASE
BT_BEST = 1230  # TenTenScene::BEST_LABEL_TAG
BT_SCORE = 1231  # TenTenScene::SCORE_LABEL_TAG
BT_HAND = 1240  # TenTenScene::TUTORIAL_HAND_TAG
BT_REPEAT_BUTTON = 1251  # TenTenScene::REPEAT_BUTTON_TAG
BT_PANEL_MENU_BUTTON = 1252  # TenTenScene::PANEL_MENU_BUTTON_TAG
BT_BOARD = 1260  # TenTenScene::BOARD_TAG
BT_LEVEL_END = 44739  # TenTenScene::LEVEL_END_TAG
# game/blocktris/TenTenMap.h
GHOST_TAG = 7373  # TenTenMap::BOARD_TILE_TAG
