# The values that whoever publishes the app chooses. Each is a cache variable (-DFENNICK_GAME_SERVER_URL=...) and a
# constant (configuration::GAME_SERVER_URL) of the generated header platform/BuildConfiguration.h.

function(fennick_constant name value)
    string(APPEND FENNICK_CONFIGURATION_CONSTANTS "inline constexpr const char* ${name} = R\"value(${value})value\";\n")
    return(PROPAGATE FENNICK_CONFIGURATION_CONSTANTS)
endfunction()

macro(fennick_setting name default description)
    set(FENNICK_${name} "${default}" CACHE STRING "${description}")
    fennick_constant(${name} "${FENNICK_${name}}")
endmacro()

fennick_setting(GAME_SERVER_URL "" "Base URL of the game server; empty means no server")
fennick_setting(GUEST_DOMAIN "guests.example.com" "Domain of the guest accounts' e-mail addresses")
fennick_setting(GUEST_PASSWORD "00000000" "Password of the server's guest accounts, eight characters or more")

fennick_setting(COMPANY_NAME "Example Games Ltd" "Legal notice: the company")
fennick_setting(COMPANY_STREET "1 Example Street" "Legal notice: street and number")
fennick_setting(COMPANY_CITY "12345 Exampletown" "Legal notice: postal code and city")
fennick_setting(COMPANY_COUNTRY "Germany" "Legal notice: the country, as an id of the catalogues")
fennick_setting(COMPANY_REPRESENTATIVE "Alex Example" "Legal notice: who represents the company")
fennick_setting(COMPANY_PHONE "+00 000 000000" "Legal notice: telephone number")
fennick_setting(COMPANY_EMAIL "contact@example.com" "Legal notice: e-mail address")
fennick_setting(RIGHTS "© 2026 Example Games Ltd" "The rights line of the information screen")

fennick_setting(URL_PRIVACY_POLICY "https://www.example.com/privacy/" "The privacy policy, without the language folder")
fennick_setting(URL_DEVELOPER_PAGE "https://store.example.com/developer" "The maker's page in the app store")
foreach(app FENNICK FENNICK_PE CORVELL CORVELL_PE QUILLO QUILLO_PE)
    string(TOLOWER ${app} page)
    fennick_setting(URL_STORE_${app} "https://store.example.com/apps/${page}" "The store page of ${page}")
endforeach()

fennick_setting(COMPANY "Orvane" "The maker's name in the app's own adverts")
foreach(product 1 2 3)
    set(units Banner GameAbort GameOptionsBeforeStart GameOver Personalization UndoLastMove)
    list(JOIN units ", " placements)
    list(TRANSFORM units PREPEND unit-${product}-)
    list(JOIN units "," units)
    fennick_setting(AD_UNITS_${product} "${units}" "The ad units of product ${product}, between commas: ${placements}")
endforeach()
foreach(format APP_OPEN BANNER INTERSTITIAL INTERSTITIAL_VIDEO REWARDED REWARDED_INTERSTITIAL NATIVE NATIVE_VIDEO)
    string(TOLOWER ${format} unit)
    string(REPLACE _ - unit ${unit})
    fennick_setting(TEST_${format}_ID test-${unit} "The ad network's test unit of the format ${unit}")
endforeach()

string(LENGTH "${FENNICK_GUEST_PASSWORD}" guest_password_length)
if(FENNICK_GUEST_DOMAIN STREQUAL "" OR guest_password_length LESS 8)
    message(FATAL_ERROR "FENNICK_GUEST_DOMAIN must be set, and FENNICK_GUEST_PASSWORD needs eight characters or more")
endif()

fennick_constant(VERSION ${PROJECT_VERSION})

# The programs find the assets by one relative path, both when installed and in the build folder.
set(FENNICK_DATA_DIR share/fennick)
fennick_constant(DATA_FROM_PROGRAM ../${FENNICK_DATA_DIR})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${FENNICK_DATA_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/${FENNICK_DATA_DIR}/assets SYMBOLIC)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildConfiguration.h.in
               ${PROJECT_BINARY_DIR}/generated/platform/BuildConfiguration.h @ONLY)
