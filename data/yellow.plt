; yellow palette: yellows and ochre lines. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$005A78
Color_Deg_Metka=$005A78
Color_Planets_Metka_Chart1=$0078BE
Color_Planets_Metka_Chart2=$AA0000
Color_ZodiacColor1=$6EDCFF
Color_ZodiacColor2=$A0EBFF
Color_ZodiacColor3=$CDF8FF
Color_ZodiacColor4=$5ACDF0
Color_Card_Cusp_Chart1=$003CB4
Color_Second_Wheel_Filler=$E1FCFF
