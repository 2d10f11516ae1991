// The statuses, codes and records that the game and its servers share. The numbers are what goes over the wire.
#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace peldram {

enum class MASK_TYPE : std::int32_t {
    mask_t_encrypt = 1,
    mask_t_compress = 2,
    mask_t_intersvr = 4,
    mask_t_no_encrypt = 16,
    mask_t_min_head = 32,
};

enum class STATUS : std::int32_t {
    STATUS_NOTING = 0,
    STATUS_CONNECTING = 1,
    STATUS_DROPPED = 2,
    STATUS_WORKING = 4,
    STATUS_CONNECTFAIL = -1,
    STATUS_GATE_CON_ING = 10,
    STATUS_GATE_CON_OK = 11,
    STATUS_GATE_CON_FAILED = 12,
    STATUS_GATE_DROPPED = 13,
    STATUS_HOME_CON_ING = 20,
    STATUS_HOME_CON_OK = 21,
    STATUS_HOME_CON_FAILED = 22,
    STATUS_HOME_DROPPED = 23,
    STATUS_ROOM_WORKING = 30,
    STATUS_ROOM_FAILED = 31,
    STATUS_ROOM_DROPPED = 32,
};

enum class CMD : std::uint8_t { CONTROL_OUT_STATUS = 1 };

enum class CMD_SOURCE : std::uint8_t { SOURCE_NONE, SOURCE_GATE, SOURCE_HOME, SOURCE_ROOM };

// Client to server.
enum class eCTS : std::int32_t {
    empty = 0,
    login_gate = 1,
    get_home_list = 2,
    get_cfg = 3,
    agree_service = 4,
    login_home = 10,
    relogin_home = 11,
    room_verify = 50,
    room_select_req = 51,
    room_ready_req = 52,
    room_start_req = 53,
    room_pause_req = 54,
    room_command = 55,
    room_touch = 56,
    room_msg = 57,
    room_progress = 58,
    room_fight_result = 59,
    room_visit_verify = 60,
    room_end_fight_req = 61,
    room_ping = 70,
    acct_charlist = 101,
    acct_create = 102,
    get_char_info = 103,
    acct_tranning = 104,
    reset_nickname = 105,
    reset_title = 106,
    fight_teach = 107,
    system_boot = 108,
    close_boot = 109,
    get_other_charinfo = 110,
    clear_cd = 111,
    pvp_quick_reg = 1030,
    pvp_quick_unreg = 1031,
    pvp_qr_reg = 1032,
    pvp_qr_confirm = 1033,
    pvp_quick_confim = 1034,
    pvp_elo_reg = 1035,
    pvp_elo_unreg = 1036,
    pvp_elo_rank = 1037,
    pvp_elo_result = 1038,
    pvp_get_video_list = 1039,
    pvp_get_video = 1040,
};

// Server to client.
enum class eSTC : std::int32_t {
    empty = 0,
    login_gate_rsp = 1,
    get_home_list_rsp = 2,
    get_cfg_rsp = 3,
    system_notify = 5,
    con_home_ok = 9,
    login_home_rsp = 10,
    relogin_home_rsp = 11,
    kick = 20,
    room_connect = 50,
    room_verify_res = 51,
    room_in = 52,
    room_out = 53,
    room_select = 54,
    room_all_ready = 55,
    room_all_start = 56,
    room_pause = 57,
    room_command = 58,
    room_sync = 59,
    room_ping = 60,
    room_touch = 61,
    room_msg = 62,
    room_progress = 63,
    room_fight_result = 64,
    room_refresh_prop = 65,
    room_nearby_found = 90,
    room_nearby_lost = 91,
    room_nearby_apply = 92,
    room_nearby_error = 93,
    acct_charlist = 101,
    acct_create = 102,
    get_char_info = 103,
    acct_tranning = 104,
    reset_nickname = 105,
    reset_title = 106,
    fight_teach = 107,
    system_boot = 108,
    close_boot = 109,
    get_other_charinfo = 110,
    clear_cd = 111,
    notice = 112,
    pvp_alloc_ok = 990,
    pvp_visit_ok = 991,
    pvp_quick_reg_res = 1030,
    pvp_quick_unreg_res = 1031,
    pvp_quick_match_res = 1032,
    pvp_qr_reg_res = 1033,
    pvp_qr_confirm_res = 1034,
    pvp_qr_match_res = 1035,
    pvp_quick_confirm_res = 1036,
    pvp_elo_reg_res = 1037,
    pvp_elo_unreg_res = 1038,
    pvp_elo_rank_res = 1039,
    pvp_elo_pre_result = 1040,
    pvp_elo_result = 1041,
    pvp_elo_match = 1042,
    pvp_get_video_list_res = 1043,
    pvp_get_video = 1044,
};

struct logic_cmd_t {
    std::int32_t cmdType = 0;
    std::int32_t logicCmd = 0;
    std::int32_t param = 0;
    std::string jsonData;
    std::string byteData;
};

struct mt_sendcmd_t {
    CMD_SOURCE netType = CMD_SOURCE::SOURCE_NONE;
    logic_cmd_t cmd;
};

struct mt_netcmd_t {
    std::int32_t cmdType = 0;
    std::int32_t err = 0;
};

struct mt_msgcmd_t {
    CMD_SOURCE netType = CMD_SOURCE::SOURCE_NONE;
    std::any cmd;
};

} // namespace peldram
