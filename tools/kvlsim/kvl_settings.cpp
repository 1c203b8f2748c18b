/*
 * Builds the simulated modem's factory settings as an ordered list of key and value pairs, most of
 * them made in numbered groups by loops. kvl_query_keys takes its keys from that same list, so the
 * query order always matches the values. Two fixed sets mark keys the simulator accepts only for
 * setting and keys it refuses to set. The simulator seeds its store from the list and checks these
 * sets when answering.
 */
#include "kvl_settings.h"

QList<QPair<QByteArray, QByteArray>> kvl_factory_settings()
{
    QList<QPair<QByteArray, QByteArray>> s;
    // add appends, so insertion order is the order in which the keys are later listed for
    // querying.
    auto add = [&s](const QByteArray &key, const QByteArray &value) { s.append({key, value}); };
    // n makes the numeric suffix of a key, so "rtc_event" + n(3) gives "rtc_event3".
    const auto n = [](int i) { return QByteArray::number(i); };

    // Timed events: all free.
    for (int i = 1; i <= 30; ++i)
        add("rtc_event" + n(i), "0,0,0,0,0,0");

    // SIM: the credentials of the tool's "Without operator" profile.
    add("sim_main", "1");
    // Each pass adds three keys for one slot, so the order is sim_user1, sim_pwd1, sim_apn1, then
    // the slot 2 keys, all with the same placeholder values.
    for (int i = 1; i <= 2; ++i) {
        add("sim_user" + n(i), "no login");
        add("sim_pwd" + n(i), "no password");
        add("sim_apn" + n(i), "no apn");
    }
    add("sim_rtn", "0");
    add("sim_chg", "10");
    add("sim_roam1", "0");
    add("sim_roam2", "0");
    add("sim_gpio", "0");

    // Client connections: all off.
    for (int i = 1; i <= 5; ++i) {
        add("clnt_ipp" + n(i), "0.0.0.0,0");
        add("clnt_rsv" + n(i), "0.0.0.0,0");
        add("clnt_set" + n(i), "0,0,0,0");
        add("clnt_prtcl" + n(i), "0");
    }

    // Server.
    add("srv_rccnt", "0");
    add("srv_port", "5000");
    add("srv_ident", "0");
    add("srv_ipsms", "0");
    add("srv_intf0", "0");
    // srv_intf0 is added alone before the loop, which then adds srv_intf1 to srv_intf5, each
    // followed by its srv_rcip and srv_rcpwd keys.
    for (int i = 1; i <= 5; ++i) {
        add("srv_intf" + n(i), "0");
        add("srv_rcip" + n(i), "0.0.0.0");
        add("srv_rcpwd" + n(i), "");
    }

    // Connection control.
    add("ping_set1", "0");
    add("ping_set2", "0");
    add("ping_ipp1", "8.8.8.8,0");
    add("ping_ipp2", "8.8.4.4,0");
    add("err_check", "30");
    add("err_atp", "30");
    add("err_sms", "0,30");

    // Zelvo and ID protocol.
    add("zelvo_start", "0");
    add("zelvo_pwd", "8163");
    add("zelvo_login", "0");
    add("id_set", "0,0,0,0");
    add("id_text1", "");
    add("id_text2", "");
    add("id_intv", "0");
    add("id_keep", "");

    // GPIO and ADC.
    for (int i = 1; i <= 3; ++i) {
        add("gpio_set" + n(i), "0,0");
        add("gpio_sms" + n(i), "0,0");
        add("gpio_ifnc" + n(i), "0");
        add("gpio_text" + n(i), "");
        add("gpio_send" + n(i), "0");
        add("count_state" + n(i), "0");
        add("count_tau" + n(i), "100");
    }
    for (int i = 1; i <= 4; ++i) {
        add("gpio_out" + n(i), "0,0,0");
        add("gpio_ofnc" + n(i), "0");
        add("gpio_impulse" + n(i), "0");
    }
    add("gpio_vcc4", "0");
    add("adc_set", "0");
    add("adc_spmv", "1000");
    add("adc_spma", "1");
    add("adc_send", "0,00:01:00");

    // Serial ports: separate mode, both at 9600 8N1.
    add("port_mode", "1");
    add("port_set0", "5,1,0,0,0");
    add("port_set1", "5,1,0,0,0");
    add("port_gpo1", "0,0,0,0");
    add("modbus_set0", "0,0");
    add("modbus_set1", "0,0");

    // Phone book: empty.
    for (int i = 1; i <= 14; ++i) {
        add("tel_nb" + n(i), "");
        add("group_tel" + n(i), "0");
        add("tel_txt" + n(i), "");
    }

    // CSD, watchdog, SMS.
    add("csd_set", "0");
    add("csd_ptcl", "0");
    add("csd_intf", "0");
    add("wdt_intv", "24");
    add("wdt_call", "0");
    add("sms_set", "0,0,0");
    add("sms_attp", "100");
    add("sms_text", "");
    add("sms_count", "0");

    // Wait mode.
    add("wait_pause", "0");
    add("wait_word", "");
    // Each of the four groups gets the suffixes 0 to 5, six keys per group and 24 in all.
    const char *groups[] = {"wait_runtime", "wait_start_delay", "wait_callup", "wait_calldn"};
    for (const char *g : groups) {
        for (int x = 0; x <= 5; ++x)
            add(QByteArray(g) + n(x), "0");
    }
    for (int x = 0; x <= 5; ++x)
        add("wait_gpio_cnt" + n(x), "0,0,0,0,0,0");

    return s;
}

// Built from a fresh call each time, so the list matches the factory list in both content and
// order.
QList<QByteArray> kvl_query_keys()
{
    QList<QByteArray> keys;
    const auto settings = kvl_factory_settings();
    for (const auto &kv : settings)
        keys.append(kv.first);
    return keys;
}

// None of these keys appears in the factory list.
QSet<QByteArray> kvl_set_only_keys()
{
    return {"sim_pin1", "sim_pin2", "sms_pwd"};
}

// The three counter states and the two zelvo keys can be queried but not set.
QSet<QByteArray> kvl_read_only_keys()
{
    return {"count_state1", "count_state2", "count_state3", "zelvo_start", "zelvo_login"};
}
